/*
 * Supplies two tables as alternating group code and value lines, each held in a function-local
 * static that is built on the first call and returned by reference, so callers share one vector.
 */
#include "drawing/dxf/dxf_tables.h"

const std::vector<const char*>& DxfLineTypeTable() {
  static const std::vector<const char*> table = {
      "  0", "TABLE", "  2", "LTYPE", " 70", "     1",
      "  0", "LTYPE", "  2", "CONTINUOUS", " 70", "    64", "  3", "Solid line", " 72", "    65",
      " 73", "     0", " 40", "0.0",
      "  0", "ENDTAB"};
  return table;
}

const std::vector<const char*>& DxfStyleTable() {
  static const std::vector<const char*> table = {
      "  0", "TABLE", "  2", "STYLE", " 70", "     1",
      "  0", "STYLE", "  2", "STANDARD", " 70", "     0", " 40", "0.0", " 41", "1.0", " 50", "0.0",
      " 71", "     0", " 42", "0.2", "  3", "txt", "  4", "",
      "  0", "ENDTAB"};
  return table;
}
