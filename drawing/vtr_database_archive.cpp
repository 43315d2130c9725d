#include "drawing/entity_class_registry.h"
#include "drawing/vtr_database.h"

// The archive form of the drawing database. Each entity travels as its
// class name and its own bytes, so that a class this build does not know is
// skipped rather than misreading everything after it.

void CVTRDatabase::SerializeEntities(CEntityArchive& archive) {
  std::uint32_t count = static_cast<std::uint32_t>(m_entities.size());
  archive.Count(count, 3);  // a name and a size at the least
  if (archive.IsStoring()) {
    for (const auto& entity : m_entities) {
      std::string name = entity->GetRuntimeClassName();
      CEntityArchive part = CEntityArchive::ForStoring();
      entity->Serialize(part);
      std::vector<std::uint8_t> bytes = part.Bytes();
      std::uint32_t size = static_cast<std::uint32_t>(bytes.size());
      archive.String(name);
      archive.Count(size, 1);
      archive.Raw(bytes.data(), size);
    }
    return;
  }
  RemoveAll();
  for (std::uint32_t i = 0; i < count && !archive.Failed(); ++i) {
    std::string name;
    std::uint32_t size = 0;
    archive.String(name);
    archive.Count(size, 1);
    std::vector<std::uint8_t> bytes(size);
    archive.Raw(bytes.data(), size);
    if (archive.Failed()) return;
    std::unique_ptr<CEntity> entity = CreateEntityOfClass(name);
    if (!entity) continue;
    CEntityArchive part = CEntityArchive::ForLoading(std::move(bytes));
    entity->Serialize(part);
    if (part.AtEnd()) AddEntity(std::move(entity));
  }
}

void CVTRDatabase::Serialize(CEntityArchive& archive) {
  m_grid.Serialize(archive);
  SerializeEntities(archive);
  std::int32_t snap_mode = m_snap_mode;
  archive.Int32(snap_mode);
  archive.Int32(m_archived_c);
  archive.Double(m_extent_left);
  archive.Double(m_extent_top);
  archive.Double(m_extent_right);
  archive.Double(m_extent_bottom);
  archive.Int32(m_archived_a);
  archive.Int32(m_archived_b);
  if (archive.IsLoading() && !archive.Failed()) m_snap_mode = snap_mode;
}
