#pragma once

#include <QIcon>

// The toolbar pictures of the printing commands, drawn for the program
// rather than loaded: File Print (a printer), Page Setup (a page with its
// margins), and the print preview's Zoom In and Zoom Out (a magnifier with
// plus or minus), Next Page and Prev Page (a page with an arrow) and Close
// (a page struck out). A null icon for any other command.
QIcon PrintCommandPicture(int command_id);
