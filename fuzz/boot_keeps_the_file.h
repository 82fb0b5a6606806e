#pragma once

#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/storage.h"
#include "state/boot.h"
#include "state/load.h"
#include "state/save.h"

namespace wq::fuzz {

// What booting any text as the save file must give: a game that starts and,
// once its first frame has saved, the text either kept whole under a ".bad"
// name or read without losing a value and written back as the record read.
inline bool boot_keeps_the_file(std::string_view text) {
  const std::string name(state::kSaveFileName);
  engine::MemoryStorage storage;
  engine::Log log;
  state::Load load;
  storage.files[name] = std::string(text);
  const int scene = state::boot(load, storage, log);
  if (scene != state::kPrologueScene && scene != state::kMainScene) return false;
  load.SaveGame();

  const auto bad = storage.files.find(name + ".bad");
  if (bad != storage.files.end() && bad->second == text) return true;
  state::SaveNotes notes;
  const auto read = state::read_save(text, notes);
  const auto file = storage.files.find(name);
  return read && notes.repairs.empty() && file != storage.files.end() &&
         file->second == state::to_json(*read);
}

}  // namespace wq::fuzz
