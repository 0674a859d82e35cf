// The maker's details that the About box shows, and the address of the
// product's web page, which the About box and the note pad on the first
// board open. The values are placeholders until the real ones are known.
// The notice and the telephone line are texts the About box translates; the
// postal address stays as it is in every language.
#pragma once

#include <QtGlobal>

namespace pernola::hersteller {

inline constexpr char Hinweis[] = QT_TRANSLATE_NOOP("pernola::TInfoBox", "© Pernola-Entwickler");
inline constexpr char Strasse[] = "Musterstraße 1";
inline constexpr char Ort[] = "12345 Musterstadt";
inline constexpr char Telefon[] = QT_TRANSLATE_NOOP("pernola::TInfoBox", "Tel. 0000 000000");
inline constexpr char EMailAdresse[] = "info@pernola.example";

// The web address as the About box shows it, and as it is opened.
inline constexpr char Homepageadresse[] = "www.pernola.example";
inline constexpr char Webadresse[] = "http://www.pernola.example/";

}  // namespace pernola::hersteller
