#include "catalogue/load_errors.h"

namespace {
CatalogueErrorHandler catalogue_error_handler = nullptr;
}

CatalogueErrorHandler set_catalogue_error_handler(CatalogueErrorHandler handler) {
    CatalogueErrorHandler before = catalogue_error_handler;
    catalogue_error_handler = handler;
    return before;
}

void raise_catalogue_error(const CatalogueErrorRecord& error) {
    if (catalogue_error_handler) catalogue_error_handler(error);
}
