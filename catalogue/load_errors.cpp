#include "catalogue/load_errors.h"

#include "services/handler_slot.h"

namespace {
services::HandlerSlot<CatalogueErrorHandler> catalogue_error_handler;
}

CatalogueErrorHandler set_catalogue_error_handler(CatalogueErrorHandler handler) {
    return catalogue_error_handler.set(handler);
}

void raise_catalogue_error(const CatalogueErrorRecord& error) {
    if (CatalogueErrorHandler handler = catalogue_error_handler.get()) handler(error);
}
