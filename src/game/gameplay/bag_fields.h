#pragma once

/// Fields of GameManager: the bag and the carried resources.
struct BagFields {};
