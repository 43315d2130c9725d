#pragma once

// The documents the application holds, as the controls below it ask about
// them (the commands that need a document, the side bar's idle update). The
// application implements it.
class IOpenDocuments {
 public:
  virtual ~IOpenDocuments() = default;
  virtual int GetOpenDocumentCount() const = 0;
};

// Exactly one document is open; false without the interface.
bool IsSingleDocumentOpen(const IOpenDocuments* documents);
// At least one document is open; false without the interface.
bool IsAnyDocumentOpen(const IOpenDocuments* documents);
