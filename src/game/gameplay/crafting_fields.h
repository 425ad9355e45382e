#pragma once

/// Fields of GameManager: the crafting table, its recipes and the grinder.
struct CraftingFields {};
