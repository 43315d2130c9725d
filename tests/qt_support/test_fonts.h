#pragma once

// Makes every text the tests draw come out in one known font, whatever else
// the machine has installed: the application font and the faces the program
// names by their Windows names ("Arial", "Courier New", ...) all become the
// DejaVu family that scripts/install-deps installs. Without it a machine with
// more fonts (the URW or Noto sets that image tools bring) resolves "Arial" to
// another face of other widths, and pictures shift by a few pixels.
// Returns false, saying why on stderr, when DejaVu is not installed.
// Call it after QApplication exists and before any widget is made.
bool UseTestFonts();
