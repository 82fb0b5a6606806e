#include "state/boot.h"

#include <string>
#include <utility>

#include "state/bad_name.h"

namespace wq::state {

namespace {

constexpr int kPrologueDone = 10;

// A new save record holds the new game's values; fields never saved start
// from zero. The lists are left alone.
void set_defaults(Load& load) {
  const Save defaults;
  for (const auto& f : kRecordInts) load.*f.field = f.saved != nullptr ? defaults.*f.saved : 0;
  for (const auto& f : kRecordStrings) load.*f.field = defaults.*f.saved;
  load.anim_play = defaults.anim_play;
  for (const auto& f : kRecordMarks) load.*f.field = defaults.*f.saved;
}

// Moves an unreadable file out of the way under the first free ".bad" name,
// so that a player's progress is never overwritten by a new game unseen.
bool keep_aside(engine::Storage& storage, engine::Log& log, const std::string& reason, SaveFile& file) {
  const std::string target = free_bad_name(storage);
  const std::string what =
      "save file " + storage.full_path(kSaveFileName) + " is not a save record (" + reason + ")";
  if (storage.rename(kSaveFileName, target)) {
    file.set_kept_aside(what + "; kept as " + storage.full_path(target) + ", starting a new game");
    log.error(file.kept_aside());
    return true;
  }
  log.error(what + "; could not keep it aside, so this game plays without saving");
  return false;
}

}  // namespace

int boot(Load& load, engine::Storage& storage, engine::Log& log) {
  set_defaults(load);
  load.path = storage.full_path(kSaveFileName);
  load.file = SaveFile(&storage, &log);
  if (!storage.exists(kSaveFileName)) return kPrologueScene;

  // Bounded by size before anything is read, so that no file can stop the start.
  engine::Storage::Bounded read = storage.read_at_most(kSaveFileName, kSaveMaxBytes);
  SaveNotes notes;
  std::optional<Save> save;
  if (read.text) {
    save = read_save(*read.text, notes);
  } else {
    notes.refusal =
        read.too_large ? "larger than " + std::to_string(kSaveMaxBytes) + " bytes" : "cannot be read";
  }
  if (!save) {
    // A file we could not move must not be overwritten by the new game.
    if (!keep_aside(storage, log, notes.refusal, load.file)) load.file = SaveFile();
    return kPrologueScene;
  }
  if (!notes.missing.empty()) log.info("save file: " + notes.missing);
  for (const auto& line : notes.repairs) log.info("save file: " + line);

  load.sv = std::move(*save);
  load.file.set_on_disk(std::move(*read.text));
  // What the record could not carry as written is in the copy.
  if (!notes.repairs.empty()) load.file.keep_copy();
  load.LoadGame();
  return load.tutorial == kPrologueDone ? kMainScene : kPrologueScene;
}

}  // namespace wq::state
