#pragma once

#include "support/Win32.h"

// Sets the calling thread to a language, in its locale and in its user interface alike, for as long as it lives.
class ThreadLanguage {
public:
    explicit ThreadLanguage(LANGID language) {
        SetThreadLocale(MAKELCID(language, SORT_DEFAULT));
        SetThreadUILanguage(language);
    }
    ~ThreadLanguage() {
        SetThreadLocale(m_locale);
        SetThreadUILanguage(m_uiLanguage);
    }
    ThreadLanguage(const ThreadLanguage&) = delete;
    ThreadLanguage& operator=(const ThreadLanguage&) = delete;

private:
    const LCID m_locale = GetThreadLocale();
    const LANGID m_uiLanguage = GetThreadUILanguage();
};
