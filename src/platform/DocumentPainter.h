#pragma once

#include "platform/PrintDocument.h"

class QPagedPaintDevice;

namespace tam {

// Paints a text document on a printer (or a PDF writer) and ends it. Each piece starts at
// its own x, so tab columns stand where they belong at any printer resolution; text that
// runs past the right edge wraps under its own start rather than being cut off. Returns
// false when the device cannot be opened or fails on the way.
bool paintDocument(QPagedPaintDevice& device, const PrintDocument& document);

}  // namespace tam
