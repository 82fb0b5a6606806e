#include "inventory/quest_table.h"
#include "scenes/random_streams.h"
#include "story/prologue/fight.h"

namespace wq::scenes {

namespace {

constexpr std::string_view kStreams[] = {
    inventory::kChestStream,
    prologue::kAttackStream,
    prologue::kDodgeStream,
};

}  // namespace

std::span<const std::string_view> random_streams() { return kStreams; }

}  // namespace wq::scenes
