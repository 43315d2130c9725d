/*
 * Answers questions about the document count, treating a null interface as no open document.
 */
#include "widgets/open_documents.h"

bool IsSingleDocumentOpen(const IOpenDocuments* documents) {
  return documents != nullptr && documents->GetOpenDocumentCount() == 1;
}

bool IsAnyDocumentOpen(const IOpenDocuments* documents) {
  return documents != nullptr && documents->GetOpenDocumentCount() >= 1;
}
