/*
 * Copies the live record into its save form and back, and writes the file only when needed.
 * SaveGame compares the change count with saved_at_, save copies the fields into sv and passes
 * that to SaveFile, and SaveFile skips text the file already holds. LoadGame goes the other way
 * once boot has put the parsed save into sv. The header's field tables drive these loops, while
 * anim_play and the lists are handled by name.
 */
#include "state/load.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "state/bad_name.h"

namespace wq::state {

namespace {

// Every saved field of the record must match the save record's, in order.
template <class T, std::size_t N, std::size_t M>
constexpr bool covers(const std::array<RecordField<T>, N>& record, const std::array<SaveField<T>, M>& save) {
  std::size_t next = 0;
  for (const auto& field : record) {
    // A field that is never saved, such as loot_money, is skipped without advancing next, so 27
    // record integers pair with 26 saved ones.
    if (field.saved == nullptr) continue;
    if (next == M || save[next].name != field.name || save[next].field != field.saved) return false;
    ++next;
  }
  // Saved fields left over without a partner in the record also fail the check.
  return next == M;
}

static_assert(covers(kRecordInts, kSaveInts));
static_assert(covers(kRecordStrings, kSaveStrings));
static_assert(covers(kRecordMarks, kSaveMarks));

}  // namespace

// An unattached file returns before the record is serialised. written_ changes only after success,
// so it never describes a record that failed to reach the file.
bool SaveFile::write(const Save& save) {
  if (storage_ == nullptr || !write(to_json(save))) return false;
  if (written_) {
    *written_ = save;  // reuses the strings' room
  } else {
    written_.emplace(save);
  }
  return true;
}

bool SaveFile::write(std::string text) {
  if (storage_ == nullptr) return false;
  const bool same_text = on_disk_ == text;
  // The one look before a write: the same bytes again only if the file is no longer ours.
  if (same_text && still_ours()) return true;
  if (storage_->write_atomic(kSaveFileName, text)) {
    on_disk_ = std::move(text);
    // Ordinary saves are not logged, only the first success after a failure or the restoring of a
    // file changed from outside.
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
  // SaveGame reads this flag and tries again on its next call even if no field has moved.
  failing_ = true;
  return false;
}

bool SaveFile::still_ours() const {
  return storage_ != nullptr && storage_->unchanged_since_last_write(kSaveFileName);
}

void SaveFile::keep_copy() {
  // Needs the text that set_on_disk or an earlier write left in on_disk_; without it there is
  // nothing to copy.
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
  // Detaching makes every later write return false, which leaves the player's file as it was.
  storage_ = nullptr;
}

bool Load::matches(const Save& save) const {
  for (const auto& f : kRecordInts) {
    if (f.saved != nullptr && save.*f.saved != (this->*f.field).get()) return false;
  }
  for (const auto& f : kRecordStrings) {
    if (save.*f.saved != (this->*f.field).get()) return false;
  }
  if (save.anim_play != anim_play.get()) return false;
  for (const auto& f : kRecordMarks) {
    if (save.*f.saved != (this->*f.field).get()) return false;
  }
  // Until the lists are shared, sv's own lists are what gets saved, so those are compared instead
  // of the live ones.
  return lists_shared_ ? save.equip == equip.get() && save.item == item.get()
                       : save.equip == sv->equip && save.item == sv->item;
}

void Load::SaveGame(std::uint64_t frame) {
  const bool look = frame >= next_file_check_;
  // With an interval of 60, a look at frame 60 sets the next one for frame 120.
  if (look) next_file_check_ = frame + kFileCheckFrames;
  // Called more than once a frame: a record that did not move costs this test.
  if (!look && changes_.count() == saved_at_ && !file.failing()) {
    check_skip();
    return;
  }
  save(look);
}

void Load::SaveGame() { save(true); }

void Load::save(bool look_at_file) {
  const Save* written = file.written();
  if (changes_.count() != saved_at_ || file.failing()) {
    // Money that went from 100 to 90 and back to 100 moves the count but still matches, so nothing
    // is serialised.
    if (written == nullptr || !matches(*written)) {
      Save& to = sv.edit();
      for (const auto& f : kRecordInts) {
        if (f.saved != nullptr) to.*f.saved = this->*f.field;
      }
      for (const auto& f : kRecordStrings) to.*f.saved = this->*f.field;
      to.anim_play = anim_play;
      for (const auto& f : kRecordMarks) to.*f.saved = this->*f.field;
      if (lists_shared_) {
        to.equip = equip;
        to.item = item;
      }
      // Read after the copy because sv reports to the same counter; an earlier reading could make
      // the save itself look like a new change.
      saved_at_ = changes_.count();
      file.write(sv.get());
      return;
    }
    saved_at_ = changes_.count();
  }
  // Nothing to write unless the file went astray.
  if (written != nullptr && look_at_file && !file.still_ours()) file.write(sv.get());
}

// Compares against the last written record, or sv before the first write, and aborts on a
// difference. Without WQ_CHECK_SAVES the body is empty.
void Load::check_skip() const {
#ifdef WQ_CHECK_SAVES
  if (matches(file.written() != nullptr ? *file.written() : sv.get())) return;
  std::fprintf(stderr, "wq: the record changed without its count moving; the save would have missed it\n");
  std::abort();
#endif
}

Load& Load::operator=(const Load& other) {
  if (this == &other) return *this;
  path = other.path;
  file = other.file;
  copy_fields(other);
  return *this;
}

// The counter itself is not copied; these assignments go through the target's own tracked fields
// and move its count.
void Load::copy_fields(const Load& other) {
  sv = other.sv;
  loot = other.loot;
  equip = other.equip;
  item = other.item;
  for (const auto& f : kRecordInts) this->*f.field = other.*f.field;
  for (const auto& f : kRecordStrings) this->*f.field = other.*f.field;
  anim_play = other.anim_play;
  for (const auto& f : kRecordMarks) this->*f.field = other.*f.field;
  lists_shared_ = other.lists_shared_;
  // The copy's count is its own: its first save looks.
  saved_at_ = 0;
  next_file_check_ = other.next_file_check_;
}

void Load::LoadGame() {
  // loot_money has no saved counterpart and keeps the value it had before the call.
  for (const auto& f : kRecordInts) {
    if (f.saved != nullptr) this->*f.field = sv.get().*f.saved;
  }
  for (const auto& f : kRecordStrings) this->*f.field = sv.get().*f.saved;
  anim_play = sv->anim_play;
  for (const auto& f : kRecordMarks) this->*f.field = sv.get().*f.saved;
}

}  // namespace wq::state
