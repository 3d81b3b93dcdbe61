#pragma once

#include "content/DetailPage.h"
#include "core/JumpGroup.h"
#include "core/JumpTrack.h"

#include <QString>
#include <vector>

namespace korvanta {

// The page's own title: "Overview" once there are jumps to show, the primary file's name on a jump's
// page, none on the others.
QString pageTitle(DetailPage page, const std::vector<JumpGroup> &groups,
                  const std::vector<JumpTrack> &tracks);

// The page's title followed by " — Korvanta", or "Korvanta" alone for a page without one.
QString windowTitle(DetailPage page, const std::vector<JumpGroup> &groups,
                    const std::vector<JumpTrack> &tracks);

} // namespace korvanta
