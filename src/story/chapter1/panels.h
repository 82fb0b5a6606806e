#pragma once

// The chapter's story panels as the shared panel step reads them (panels_table.cpp).

#include "story/panel_step.h"

namespace wq::story::chapter1 {

// Panels 0 to 21 on the column below (0, -10000); no checkpoints, no offer ends.
PanelBook panel_book();

}  // namespace wq::story::chapter1
