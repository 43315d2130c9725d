/*
 * Does a whole read at the first ReadEntities call, from text to records to segments to chains,
 * then hands out one chain per call.
 */
#include "drawing/dxf/dxf_file.h"
#include "drawing/dxf/dxf_records.h"
#include "drawing/dxf/dxf_segments.h"

CDxfFile::CDxfFile(CDxfTextStream* stream, CDocumentLink* owner)
    : m_stream(stream), m_owner(owner) {}

bool CDxfFile::ReadAll() {
  m_chains.clear();
  m_next_chain = 0;
  // Set before anything can fail: after a failed read, a call with `release` false does not read
  // again.
  m_read_done = true;
  m_read_error.clear();
  m_dropped.clear();
  m_skipped.clear();
  m_units.reset();
  if (!m_stream) {
    m_read_error = "No DXF file is open.";
    return false;
  }
  const CDxfEntities entities = ReadDxfEntities(*m_stream);
  m_read_error = entities.error;
  if (!m_read_error.empty()) return false;
  m_units = entities.units;
  CDxfSegments segments = DxfRecordsToSegments(entities.records, m_read_settings.arc_chords);
  m_read_error = segments.error;
  if (!m_read_error.empty()) return false;
  m_dropped = std::move(segments.dropped);
  m_skipped = std::move(segments.skipped);
  m_chains = ChainDxfSegments(segments.segments, m_read_settings.epsilon);
  return true;
}

bool CDxfFile::ReadEntities(CDxfChain& chain, bool release) {
  if (!m_read_done) ReadAll();
  if (m_next_chain < m_chains.size()) {
    chain = m_chains[m_next_chain++];
    return true;
  }
  // Only the chains go on release; the error, units, dropped and skipped entities stay until the
  // next ReadAll.
  m_next_chain = 0;
  if (release) {
    m_chains.clear();
    m_read_done = false;
  }
  return false;
}
