/*
 * Forwards one tile's text to CompareString::AddString; without a mainLevel it does nothing.
 */
#include "src/mechanics/pads/GetReferenceText.h"

#include "src/mechanics/pads/CompareString.h"

void GetReferenceText::SendString() {
    if (CompareString* c = mainLevel.get()) c->AddString(textID);
}
