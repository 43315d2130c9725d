#pragma once

#include <string>

// The preference "InitialView": the kind of the first window of a document,
// stored as its title. A text that is no kind's title keeps 120.
int InitialViewKindFromTitle(const std::string& title);

// Read from the user's preferences.
int ReadInitialViewKind();
