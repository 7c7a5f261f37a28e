/*
 * Pairs each editor mouse action with its display name, using the enumerator's value as the index
 * into a table. The enum, the count and the table must therefore change together and keep the same
 * order.
 */
#pragma once

#include <array>
#include <string_view>

namespace editor {

/// What the mouse does on the board. The action buttons are numbered from `AddGroup`.
enum class TypeAction {
  // Values run on from 0 without gaps, which the table lookup relies on; inserting an action in
  // the middle renumbers all those after it.
  None,
  AddGroup,
  AddHole,
  PickColor,
  DeleteCell,
  AddObstacle,
  PickHumanSecret,
  AddTunnel,
  PickDirecTunnel,
  PickIceHuman,
  PickHoleBlocked,
  AddLockHole,
  AddBombHole,
  AddLayerHole,
  AddIceHole,
};

// One more than the value of the last action, AddIceHole, which is 14. If it is raised without
// adding a name, the table ends in an empty string; a name too many does not compile.
inline constexpr int kActionCount = 15;

/// By `TypeAction`: the name that the prompt shows.
inline constexpr std::array<std::string_view, kActionCount> kActionNames{"None",
                                                                         "AddGroup",
                                                                         "AddHole",
                                                                         "PickColor",
                                                                         "DeleteCell",
                                                                         "AddObstacle",
                                                                         "PickHumanSecret",
                                                                         "AddTunnel",
                                                                         "PickDirecTunnel",
                                                                         "PickIceHuman",
                                                                         "PickHoleBlocked",
                                                                         "AddLockHole",
                                                                         "AddBombHole",
                                                                         "AddLayerHole",
                                                                         "AddIceHole"};

// The index is not checked, so `action` must be one of the enumerators. DeleteCell, for example,
// has the value 4 and picks the fifth name.
constexpr std::string_view NameOf(TypeAction action) {
  return kActionNames[static_cast<int>(action)];
}

}  // namespace editor
