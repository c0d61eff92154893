/*
 * Hands the parsing of a patient text to the shared registration-text reader.
 */
#include "registrationinfo.h"

#include "uxregistrationtext.h"

bool RegistrationInfo::readPatientText(const QString &text)
{
    return UxRegistrationText::read(text, *this);
}
