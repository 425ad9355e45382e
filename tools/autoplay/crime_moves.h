#pragma once
#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/script.h"

namespace ember {
class Object;
class Button;
namespace kits {
class FirstPersonController;
}
}  // namespace ember
class Level;

// What a detective's thumbs do at a crime scene, shared by the case scripts.
namespace emberwood::autoplay {

/// Waits until the case reaches `step`; fails the script when it does not within `seconds`.
ember::Routine WaitCaseStep(Driver& d, Level* level, int step, float seconds, bool* ok);
/// Opens the tool changer and takes the magnifier; `ok` once it is in hand.
ember::Routine TakeMagnifier(Driver& d, bool* ok);
/// Walks up to a print, looks at it until the scan button shows, scans it
/// and waits for the scan to finish.
ember::Routine ScanPrint(Driver& d, ember::kits::FirstPersonController* walker, ember::Object& print, bool* ok);
/// Walks up to a piece of evidence, looks at it and puts it in the bag.
ember::Routine BagEvidence(Driver& d, ember::kits::FirstPersonController* walker, ember::Object& item, bool* ok);
/// Takes a piece of evidence out of the bag and puts it back at its place on the table.
ember::Routine LayOutEvidence(Driver& d, ember::kits::FirstPersonController* walker, ember::Object& item, bool* ok);
/// The timed tools a case script wins by watching a video.
enum class TimedTool { NightVision, FlashLight, FastScan };

/// A whole case from the menu's start of the level to the arrest: the drive,
/// the door, the tools asked for, the prints, the bag, the table (out to it
/// first in cases 2 and 3), the film and the call. `ok` once the arrest plays.
ember::Routine PlayCase(Driver& d, std::vector<TimedTool> tools, bool* ok);

/// The script of a later case (2 or 3), from a save that has it unlocked and
/// holds `coinsBefore`, what the cases before paid: the level started from the
/// menu, the case played with `tool`, then the won panel and the case's reward.
/// `unlockAfter` is what "UnlockLevel" holds once it is won.
Script LaterCase(int level, TimedTool tool, int coinsBefore, int unlockAfter);

/// Wins a timed tool: taps its reward button and watches the video to its end;
/// `given` tells when the tool is on.
ember::Routine EarnTool(Driver& d, ember::Button* button, std::function<bool()> given, bool* ok);

}  // namespace emberwood::autoplay
