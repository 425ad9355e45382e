#pragma once
#include "engine/core/world.h"

class GameManager;

namespace ember::ads {

/// The object that carries the ads, purchase, analytics and remote
/// configuration services for the whole run; built once, by the first scene
/// that finds it missing. `startMediation` starts the mediation at once, for
/// a game started past the consent step.
void BuildAdsServices(World& world, bool startMediation = false);

/// The first scene of every mode: the consent step over the dark woods.
void BuildConsentScene(World& world);
/// The ads test panel: a button for every format and the log's last line.
void BuildAdsPanelScene(World& world);

/// The ad break, the rating dialogs and the facade's two notices.
void RegisterAdTemplates(World& world);
/// The gameplay scene's slower "Showing Ad in 3" panel, for the hub.
void BuildAdLoadingPanel(World& world, GameManager& hub);

inline constexpr const char* kAdBreakTemplate = "AdBreak";

}  // namespace ember::ads
