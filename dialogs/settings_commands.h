#pragma once

#include <string>

class CAppRegistry;

// The model's commands that change how it is shown or what its labels and
// report list: Display Options, grayscale, data tips, the information
// filters, the field-stress contour quantity and its elements, and the
// developer's drawing switches. None is an undo step except the contour
// quantity.
inline constexpr int kIdDisplayOptions = 44038;
inline constexpr int kIdGrayscale = 44066;
inline constexpr int kIdDataTipsMaximum = 44115;
inline constexpr int kIdDataTipsMinimum = 44116;
inline constexpr int kIdDataTipsNone = 44117;
inline constexpr int kIdFilterInfoViewer = 44144;
inline constexpr int kIdFilterBoltInformation = 44136;
inline constexpr int kIdFilterWedgeInformation = 44137;
inline constexpr int kIdPaneWedgeInformationFilter = 44135;
inline constexpr int kIdPaneBoltInformationFilter = 44134;
inline constexpr int kIdFirstStressContour = 44001;
inline constexpr int kIdLastStressContour = 44008;
inline constexpr int kIdDisplayElements = 44223;
inline constexpr int kIdIncludeUnselectedItems = 44250;
inline constexpr int kIdCloseMenu = 44189;
inline constexpr int kIdDeveloperNormals = 44196;
inline constexpr int kIdDeveloperWedgeCentroids = 44198;
inline constexpr int kIdDeveloperShrinkPolygons = 44199;

// Where the commands show besides the menu bar's View menu: the 3D view's
// context popups. (The application puts Grayscale on its first toolbar.)
struct CSettingsMenuPlaces {
  std::string wedge_popup;
  std::string multi_wedge_popup;
  std::string bolts_popup;
};

// After the menu bar's menus and the developer menu (when there is one).
void RegisterSettingsCommands(CAppRegistry& registry, const CSettingsMenuPlaces& places);
