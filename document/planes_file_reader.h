#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// One plane of a planes file: its orientation and the label the file gives
// it (empty for the planes listed without one).
struct CPlaneRecord {
  double dip = 0.0;
  double dip_direction = 0.0;
  int count = 0;
  std::string label;
  // The file's line (from 1) of the plane's data line.
  long long line = 0;
};

using CPlaneRecordArray = std::vector<CPlaneRecord>;

// Reads the planes files of the Orbel stereonet program (.obp). The file
// lists poles: three lines of heading, a line "L S U" with the number of
// labelled planes, of lines to skip after them and of unlabelled planes;
// then each labelled plane as a label line ("#" and the label) and a data
// line, the skipped lines, and a data line per unlabelled plane. A data line
// holds a number the reader ignores, then the trend and plunge of the pole.
//
// The file is an interface we do not own, so the reader is strict where a
// loose reading would import wrong joints: every announced plane must be
// there, counts must not be negative, every angle must be finite, and every
// plane must lie within the joint table's ranges (a pole plunging 100 would
// give a dip of -10, one of trend 1e300 a dip direction of 1e300).
class CPlanesFileReader {
 public:
  static constexpr const char* kCannotOpenMessage = "Could not open file";
  static constexpr const char* kCannotReadMessage = "Could not read the planes file.";

  // True when the file was opened, every plane it announces was read and
  // every plane lies within the joint table's ranges. Planes read before a
  // failure stay in the list; a caller that gets false takes none of them.
  // GetError then says what went wrong, naming each plane out of range with
  // its line.
  bool Read(const std::string& path);

  int GetPlaneCount() const { return static_cast<int>(m_planes.size()); }
  // False for an index outside the list.
  bool GetPlane(int index, double& dip, double& dip_direction, int& count, std::string& label) const;
  const CPlaneRecordArray& GetPlanes() const { return m_planes; }
  const std::string& GetPath() const { return m_path; }
  // The message for the user after a failed Read; empty after a good one.
  const std::string& GetError() const { return m_error; }

 private:
  bool Parse(std::istream& file);
  bool NextLine(std::istream& file, std::string& line);
  // The message naming the planes out of range; empty when there are none.
  std::string DescribePlanesOutOfRange() const;

  std::string m_path;
  long long m_line_number = 0;
  CPlaneRecordArray m_planes;
  std::string m_error;
};
