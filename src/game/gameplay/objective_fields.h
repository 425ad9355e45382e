#pragma once

/// Fields of GameManager: the objective panel, notification and talk text.
struct ObjectiveFields {};
