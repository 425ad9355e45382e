#pragma once

/// Fields of GameManager: owned and selected axes and guns, ammunition, the equipment buttons.
struct EquipmentFields {};
