/*
 * Maps the numeric help id of a dialog to a page of the help folder. ChooseHelpPage looks the id
 * up through HelpTopicPage and falls back to the start page when the table has no entry;
 * MissingHelpTopicMessage words the notice for such an id.
 */
#include "app/help_topics.h"

#include <map>

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// Keys are unique, but several ids may share a page, as 10019 and 10062 do.
const std::map<int, const char*>& HelpTopicTable() {
  static const std::map<int, const char*> kPages = {
      {10000, "Advanced_Stress_Settings.htm"},
      {10001, "End_Support__Add___Edit_Shotcrete_Layers.htm"},
      {10008, "Project_Settings.htm"},
      {10009, "Bolt_Properties_Overview.htm"},
      {10015, "Grid.htm"},
      {10016, "Perimeter_Support__Edit_Pressure.htm"},
      {10017, "Perimeter_Support__Add_Pressure.htm"},
      {10019, "Field_Stress.htm"},
      {10062, "Field_Stress.htm"},
      {10021, "User_Defined_Bolt.htm"},
      {10022, "Snap.htm"},
      {10027, "Display_Options.htm"},
      {10028, "Perimeter_Support__Spot_Bolts.htm"},
      {10029, "Defaults.htm"},
      {10032, "Joint_Properties.htm"},
      {10055, "Joint_Properties.htm"},
      {10035, "Perimeter_Support__Add_Bolt_Pattern.htm"},
      {10037, "Animation.htm"},
      {10042, "Perimeter_Support__Add_Shotcrete_Layer.htm"},
      {10043, "Tunnel_Axis_Plot.htm"},
      {10044, "User_Data.htm"},
      {10045, "User_Data.htm"},
      {10047, "Shotcrete_Properties.htm"},
      {10048, "Scaling_Wedge_Size.htm"},
      {10049, "End_Support__Add_Bolt_Pattern.htm"},
      {10050, "View_Limits.htm"},
      {10051, "End_Support__Add___Edit_Pressure.htm"},
      {10053, "Input_Data.htm"},
      {10054, "Joint_Orientations.htm"},
      {10056, "Wedge_Information.htm"},
      {10057, "Info_Viewer.htm"},
      {10058, "Info_Viewer.htm"},
      {10059, "Wedge_Visibility.htm"},
      {10060, "Water_Pressure.htm"},
      {10061, "Gravity_Field_Stress.htm"},
      {10063, "Getting_Started.htm"},
      {10064, "Movie__Getting_Started.htm"},
      {10066, "End_Support__Spot_Bolts.htm"},
      {10067, "Perimeter_Support__Edit_Bolt_Pattern.htm"},
      {10068, "Combination_Analyzer.htm"},
      {10072, "Perimeter_Support__Edit_Shotcrete_Layer.htm"},
      {10074, "End_Support__Edit_Bolt_Pattern.htm"},
  };
  return kPages;
}

std::optional<std::string> HelpTopicPage(int dialog_id) {
  const std::map<int, const char*>& pages = HelpTopicTable();
  const auto found = pages.find(dialog_id);
  if (found == pages.end()) return std::nullopt;
  return found->second;
}

// Id 10015 gives Teskra/Grid.htm under the help folder. An id not in the table, such as 10002,
// keeps the start page chosen first and sets missing, so there is a page to open either way.
// Whether the file exists is not checked here.
CHelpPage ChooseHelpPage(const std::filesystem::path& help_folder, int help_id) {
  CHelpPage chosen;
  chosen.page = help_folder / "Teskra.htm";
  // The main frame's id returns before the lookup, so it gets the start page without being marked
  // as missing.
  if (help_id == kMainFrameHelpId) return chosen;
  const std::optional<std::string> topic = HelpTopicPage(help_id);
  if (topic) {
    chosen.page = help_folder / "Teskra" / *topic;
  } else {
    chosen.missing = true;
  }
  return chosen;
}

std::string MissingHelpTopicMessage(int help_id) {
  return "Help Topic Missing for ID: " + std::to_string(help_id) +
         "\nPlease contact Technical Support with this information";
}
