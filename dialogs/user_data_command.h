#pragma once

class CAppRegistry;
class CTeskraDoc;
class QWidget;

// The orientation panel's "User Data": the user's equations, offered while
// the document holds orientation study results (their quantities are what
// the equations may use).
inline constexpr int kIdUserData = 16326;
inline constexpr const char* kUserDataNotStored =
    "The user data could not be stored in the program's settings; the equations are unchanged.";

void RegisterUserDataCommand(CAppRegistry& registry);

// The "User Data" dialog on the stored equations and the study's variables.
// OK stores the list as a whole and scans again, so the equations become
// quantities of the study. True when the list was stored.
bool RunUserData(CTeskraDoc& document, QWidget* parent);
