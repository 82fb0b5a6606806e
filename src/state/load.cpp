#include "state/load.h"

#include <utility>

#include "state/bad_name.h"

namespace wq::state {

namespace {

// Every saved field of the record must match the save record's, in order.
template <class T, std::size_t N, std::size_t M>
constexpr bool covers(const std::array<RecordField<T>, N>& record, const std::array<SaveField<T>, M>& save) {
  std::size_t next = 0;
  for (const auto& field : record) {
    if (field.saved == nullptr) continue;
    if (next == M || save[next].name != field.name || save[next].field != field.saved) return false;
    ++next;
  }
  return next == M;
}

static_assert(covers(kRecordInts, kSaveInts));
static_assert(covers(kRecordStrings, kSaveStrings));
static_assert(covers(kRecordMarks, kSaveMarks));

}  // namespace

void SaveFile::write(const Save& save) {
  if (storage_ == nullptr) return;
  // Every reason to skip a save is decided here: the record is the one the
  // file was last given, and the file is still the one written.
  if (written_ && *written_ == save && storage_->unchanged_since_last_write(kSaveFileName)) return;
  if (!write(to_json(save))) return;
  if (written_) {
    *written_ = save;  // reuses the strings' room
  } else {
    written_.emplace(save);
  }
}

bool SaveFile::write(std::string text) {
  if (storage_ == nullptr) return false;
  const bool same_text = on_disk_ == text;
  // A file removed or replaced from outside would otherwise stay lost until
  // the record next changes.
  if (same_text && storage_->unchanged_since_last_write(kSaveFileName)) return true;
  if (storage_->write_atomic(kSaveFileName, text)) {
    on_disk_ = std::move(text);
    if (log_ != nullptr && (failing_ || same_text))
      log_->info("save file written again: " + storage_->full_path(kSaveFileName));
    failing_ = false;
    return true;
  }
  // The old file is intact, so on_disk_ still tells what it holds.
  if (!failing_ && log_ != nullptr) {
    log_->error("cannot write the save file " + storage_->full_path(kSaveFileName) +
                "; the game goes on and keeps trying");
  }
  failing_ = true;
  return false;
}

const Save* SaveFile::still_written() const {
  if (!written_ || storage_ == nullptr || !storage_->unchanged_since_last_write(kSaveFileName))
    return nullptr;
  return &*written_;
}

void SaveFile::keep_copy() {
  if (storage_ == nullptr || copied_ || !on_disk_) return;
  const std::string target = free_bad_name(*storage_);
  const std::string what =
      "save file " + storage_->full_path(kSaveFileName) + " held values the game cannot use";
  if (storage_->write_atomic(target, *on_disk_)) {
    copied_ = true;
    kept_aside_ =
        what + "; kept as it was in " + storage_->full_path(target) + ", the game plays on with them mended";
    if (log_ != nullptr) log_->error(kept_aside_);
    return;
  }
  if (log_ != nullptr) log_->error(what + "; no copy of it could be kept, so this game plays without saving");
  storage_ = nullptr;
}

bool Load::matches(const Save& save) const {
  for (const auto& f : kRecordInts) {
    if (f.saved != nullptr && save.*f.saved != this->*f.field) return false;
  }
  for (const auto& f : kRecordStrings) {
    if (save.*f.saved != this->*f.field) return false;
  }
  if (save.anim_play != anim_play) return false;
  for (const auto& f : kRecordMarks) {
    if (save.*f.saved != this->*f.field) return false;
  }
  return lists_shared_ ? save.equip == equip && save.item == item
                       : save.equip == sv.equip && save.item == sv.item;
}

void Load::SaveGame() {
  // Called more than once a frame: an unchanged record costs one comparison.
  if (const Save* written = file.still_written(); written != nullptr && matches(*written)) return;
  for (const auto& f : kRecordInts) {
    if (f.saved != nullptr) sv.*f.saved = this->*f.field;
  }
  for (const auto& f : kRecordStrings) sv.*f.saved = this->*f.field;
  sv.anim_play = anim_play;
  for (const auto& f : kRecordMarks) sv.*f.saved = this->*f.field;
  if (lists_shared_) {
    sv.equip = equip;
    sv.item = item;
  }
  file.write(sv);
}

void Load::LoadGame() {
  for (const auto& f : kRecordInts) {
    if (f.saved != nullptr) this->*f.field = sv.*f.saved;
  }
  for (const auto& f : kRecordStrings) this->*f.field = sv.*f.saved;
  anim_play = sv.anim_play;
  for (const auto& f : kRecordMarks) this->*f.field = sv.*f.saved;
}

}  // namespace wq::state
