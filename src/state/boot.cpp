#include "state/boot.h"

#include <string>
#include <utility>
#include <vector>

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
bool keep_aside(engine::Storage& storage, engine::Log& log, const std::string& reason) {
  const std::string base = std::string(kSaveFileName) + ".bad";
  std::string target = base;
  for (int n = 1; storage.exists(target); ++n) target = base + "." + std::to_string(n);
  const std::string what =
      "save file " + storage.full_path(kSaveFileName) + " is not a save record (" + reason + ")";
  if (storage.rename(kSaveFileName, target)) {
    log.error(what + "; kept as " + storage.full_path(target) + ", starting a new game");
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

  std::optional<std::string> text = storage.read(kSaveFileName);
  std::vector<std::string> notes;
  std::optional<Save> save;
  if (text) {
    save = parse_save(*text, &notes);
  } else {
    notes.push_back("cannot be read");
  }
  if (!save) {
    // A file we could not move must not be overwritten by the new game.
    if (!keep_aside(storage, log, notes.empty() ? "unreadable" : notes.back())) load.file = SaveFile();
    return kPrologueScene;
  }
  for (const auto& line : notes) log.info("save file: " + line);

  load.sv = std::move(*save);
  load.file.set_on_disk(std::move(*text));
  load.LoadGame();
  return load.tutorial == kPrologueDone ? kMainScene : kPrologueScene;
}

}  // namespace wq::state
