/*
 * Defines the special members of the control descriptions and of the control reference out of
 * line. All are defaulted: strings and lists are duplicated on copying, while window and font
 * handles are copied as plain values.
 */
#include "framework/core/NativeControl.h"

TCControlCreationOptionsBase::TCControlCreationOptionsBase() = default;
TCControlCreationOptionsBase::TCControlCreationOptionsBase(const TCControlCreationOptionsBase&) = default;
TCControlCreationOptionsBase& TCControlCreationOptionsBase::operator=(const TCControlCreationOptionsBase&) = default;
TCControlCreationOptionsBase::~TCControlCreationOptionsBase() = default;

TCListControlCreationOptions::TCListControlCreationOptions() = default;
TCListControlCreationOptions::TCListControlCreationOptions(const TCListControlCreationOptions&) = default;
TCListControlCreationOptions& TCListControlCreationOptions::operator=(const TCListControlCreationOptions&) = default;
TCListControlCreationOptions::~TCListControlCreationOptions() = default;

TCControlCreationOptions::TCControlCreationOptions() = default;
TCControlCreationOptions::TCControlCreationOptions(const TCControlCreationOptions&) = default;
TCControlCreationOptions& TCControlCreationOptions::operator=(const TCControlCreationOptions&) = default;
TCControlCreationOptions::~TCControlCreationOptions() = default;

TCControl::TCControl() = default;
// Both objects then refer to the same window, but each has its own text and value, which do not
// follow changes in the other.
TCControl::TCControl(const TCControl&) = default;
TCControl& TCControl::operator=(const TCControl&) = default;
// Leaves the window alone, since the handle is only a reference.
TCControl::~TCControl() = default;
