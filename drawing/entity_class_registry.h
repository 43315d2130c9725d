#pragma once

#include <functional>
#include <memory>
#include <string>

class CEntity;

// Makes an entity from the class name it was stored under, so that a
// stored drawing loads back as owned entities of the right classes. The
// framework's own shapes are known from the start; other libraries add
// theirs.
using CEntityMaker = std::function<std::unique_ptr<CEntity>()>;
void RegisterEntityClass(const std::string& class_name, CEntityMaker maker);
// None for a class nobody registered.
std::unique_ptr<CEntity> CreateEntityOfClass(const std::string& class_name);
