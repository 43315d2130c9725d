/*
 * Numbers the commands of both support designers, so that the menus and the handlers bound in the
 * views agree on them. The values are not consecutive, and an id added here must differ from those
 * of the other command headers bound in the same window, such as section_command_ids.h.
 */
#pragma once

// The commands of the support designers.

// -- The perimeter support designer
inline constexpr int kIdAddBoltPattern = 44020;
inline constexpr int kIdEditBoltPattern = 44129;
inline constexpr int kIdDeleteBoltPattern = 44130;
inline constexpr int kIdPatternSelectionDone = 44132;
inline constexpr int kIdAddShotcreteLayer = 44107;
inline constexpr int kIdEditShotcreteLayer = 44172;
inline constexpr int kIdDeleteShotcreteLayer = 44173;
inline constexpr int kIdLayerSelectionDone = 44175;
inline constexpr int kIdAddPressure = 44182;
inline constexpr int kIdEditPressure = 44183;
inline constexpr int kIdDeletePressure = 44186;
inline constexpr int kIdPressureSelectionDone = 44187;
inline constexpr int kIdShotcreteProperties = 44152;

// -- The end support designer
inline constexpr int kIdInstallEndPattern = 44224;
inline constexpr int kIdEditEndPattern = 44225;
inline constexpr int kIdDeleteEndPattern = 44227;
inline constexpr int kIdEndShotcrete = 44228;
inline constexpr int kIdEndPressure = 44229;
