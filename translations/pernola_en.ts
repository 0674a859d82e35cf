<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Klang</name>
    <message>
        <source>Datei %1<byte value="xd"/><byte value="xd"/>konnte nicht gefunden werden.</source>
        <translation>The file %1<byte value="xd"/><byte value="xd"/>could not be found.</translation>
    </message>
    <message>
        <source>Für die Musik fehlt die SoundFont aus dem Debian-Paket timgm6mb-soundfont.</source>
        <translation>The music needs the SoundFont of the Debian package timgm6mb-soundfont, which is missing.</translation>
    </message>
    <message>
        <source>Die SoundFont %1 für die Musik ist beschädigt; eine intakte liefert das Debian-Paket timgm6mb-soundfont.</source>
        <translation>The SoundFont %1 for the music is damaged; the Debian package timgm6mb-soundfont provides an intact one.</translation>
    </message>
</context>
<context>
    <name>pernola::Befehlszeile</name>
    <message>
        <source>Aufruf: pernola [Option]
Pernola, Solitär auf vier Spielbrettern, mit vierzig Aufgaben und
einer Bestenliste.

</source>
        <translation>Usage: pernola [option]
Pernola, peg solitaire on four boards, with forty tasks and
a high-score list.

</translation>
    </message>
    <message>
        <source>Optionen:
  -h, --help      zeigt diese Hilfe und beendet das Programm
  -v, --version   zeigt die Versionsnummer und beendet das Programm
</source>
        <translation>Options:
  -h, --help      show this help and exit
  -v, --version   show the version number and exit
</translation>
    </message>
    <message>
        <source>  --language de   deutsche Texte, auch auf einem anderssprachigen System
  --language en   englische Texte
</source>
        <translation>  --language de   German texts (Deutsch)
  --language en   English texts, also on a system in another language
</translation>
    </message>
    <message>
        <source>Dazu versteht Pernola die üblichen Optionen von Qt, etwa -platform.

</source>
        <translation>Pernola also understands the usual options of Qt, such as -platform.

</translation>
    </message>
    <message>
        <source>Dateien:
  Liegen die Klang- und Hilfedateien des Spiels im Arbeitsverzeichnis,
  liest Pernola sie dort und hält dort auch die Bestenliste PERNOLA.DAT.
  Sonst liest es sie aus dem Ordner share/pernola seiner Installation
  und hält die Bestenliste im Datenordner des Benutzers
  (~/.local/share/Pernola).
</source>
        <translation>Files:
  When the game&apos;s sound and help files lie in the working directory,
  Pernola reads them there and keeps its high-score list PERNOLA.DAT
  there as well. Otherwise it reads them from the folder share/pernola
  of its installation and keeps the high-score list in the user&apos;s data
  folder (~/.local/share/Pernola).
</translation>
    </message>
    <message>
        <source>
Umgebung:
  PERNOLA_LANGUAGE=de oder en wirkt wie --language. Ohne beides
  spricht Pernola Deutsch auf einem deutschsprachigen System und in
  der Locale C (POSIX), sonst Englisch.
</source>
        <translation>
Environment:
  PERNOLA_LANGUAGE=de or en acts like --language. Without either,
  Pernola speaks German on a German-language system and in the C
  (POSIX) locale, and English everywhere else.
</translation>
    </message>
    <message>
        <source>pernola: unbekannte Option „%1“</source>
        <translation>pernola: unknown option “%1”</translation>
    </message>
    <message>
        <source>pernola: unerwartetes Argument „%1“</source>
        <translation>pernola: unexpected argument “%1”</translation>
    </message>
    <message>
        <source>pernola: unbekannte Sprache „%1“ (de oder en)</source>
        <translation>pernola: unknown language “%1” (de or en)</translation>
    </message>
    <message>
        <source>„pernola --help“ zeigt, was Pernola versteht.</source>
        <translation>“pernola --help” shows what Pernola understands.</translation>
    </message>
    <message>
        <source>pernola: nach „%1“ fehlt die Sprache (de oder en)</source>
        <translation>pernola: “%1” needs a language (de or en)</translation>
    </message>
</context>
<context>
    <name>pernola::Hilfefenster</name>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Vor</source>
        <translation>&amp;Forward</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde nicht gefunden.</source>
        <translation>The help file “%1” was not found.</translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ konnte nicht gelesen werden.</source>
        <translation>The help file “%1” could not be read.</translation>
    </message>
    <message>
        <source>Pernola - Hilfe</source>
        <translation>Pernola - Help</translation>
    </message>
</context>
<context>
    <name>pernola::Meldungsfenster</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>pernola::TAuswahl</name>
    <message>
        <source>Kreuz</source>
        <translation>cross</translation>
    </message>
    <message>
        <source>Achteck</source>
        <translation>octagon</translation>
    </message>
    <message>
        <source>Quadrat ohne Ecken</source>
        <translation>square without corners</translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation>square</translation>
    </message>
    <message>
        <source>%1 mit %2 Löchern</source>
        <translation>%1 with %2 holes</translation>
    </message>
    <message>
        <source>Spielfeldlayout wählen</source>
        <translation>Choose the board</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Spielfeldlayouts</source>
        <translation>Boards</translation>
    </message>
    <message>
        <source>Spielfeldlayout %1: %2</source>
        <translation>Board %1: %2</translation>
    </message>
</context>
<context>
    <name>pernola::TBestenListeForm</name>
    <message>
        <source>Hier sind die Besten</source>
        <translation>Hall of Fame</translation>
    </message>
    <message>
        <source>Name für die Bestenliste</source>
        <translation>Name for the high-score list</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>Bestenliste kann nicht gespeichert werden,<byte value="xd"/><byte value="xd"/>da das Programm von CDRom gestartet wurde.</source>
        <translation>The high-score list cannot be saved,<byte value="xd"/><byte value="xd"/>because the program was started from a CD-ROM.</translation>
    </message>
    <message>
        <source>Bestenliste konnte nicht gespeichert werden.<byte value="xd"/>Es ist ein E/A - Fehler aufgetreten.</source>
        <translation>The high-score list could not be saved.<byte value="xd"/>An input/output error occurred.</translation>
    </message>
    <message>
        <source>Das reicht leider nicht für einen Eintrag <byte value="xd"/><byte value="xd"/>in der Bestenliste.</source>
        <translation>Sorry, that is not enough<byte value="xd"/><byte value="xd"/>for an entry in the high-score list.</translation>
    </message>
</context>
<context>
    <name>pernola::TInfoBox</name>
    <message>
        <source>Info</source>
        <translation>About</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Homepage :</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>© Pernola-Entwickler</source>
        <translation>© The Pernola developers</translation>
    </message>
    <message>
        <source>Tel. 0000 000000</source>
        <translation>Phone 0000 000000</translation>
    </message>
</context>
<context>
    <name>pernola::TInfoBoxDlg</name>
    <message>
        <source>Version : %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 - Info über ...</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>pernola::TMainform</name>
    <message>
        <source>Verbleibende Steine :</source>
        <translation>Pegs on the board:</translation>
    </message>
    <message>
        <source>Zeit :              Sekunden</source>
        <translation>Time:            seconds</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New game</translation>
    </message>
    <message>
        <source>&amp;Zurücknehmen</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Tipp</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Besten&amp;liste</source>
        <translation>High &amp;scores</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Spiel&amp;feldlayout wählen</source>
        <translation>Choose &amp;board</translation>
    </message>
    <message>
        <source>&amp;Ton an</source>
        <translation>So&amp;und on</translation>
    </message>
    <message>
        <source>&amp;Musik an</source>
        <translation>&amp;Music on</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Eine der folgenden Systemanforderungen ist nicht erfüllt.<byte value="xd"/><byte value="xd"/>- Bildschirmauflösung mindestens 800x600 Pixel<byte value="xd"/>- Farbtiefe mindestens 16bit (Hi-Color)<byte value="xd"/><byte value="xd"/>Bitte Einstellungen berichtigen und Programm neu starten.</source>
        <translation>One of the following system requirements is not met.<byte value="xd"/><byte value="xd"/>- a screen resolution of at least 800x600 pixels<byte value="xd"/>- a colour depth of at least 16 bits (high colour)<byte value="xd"/><byte value="xd"/>Please correct the settings and start the program again.</translation>
    </message>
    <message>
        <source>Das war die richtige Lösung.<byte value="xd"/><byte value="xd"/>Wie wäre es jetzt mit einer anderen Aufgabe ?</source>
        <translation>That was the right solution.<byte value="xd"/><byte value="xd"/>How about another task now?</translation>
    </message>
    <message>
        <source>Das war der letzter Zug !<byte value="xd"/><byte value="xd"/>Die Aufgabe wurde dieses mal nicht gelöst.</source>
        <translation>That was the last move!<byte value="xd"/><byte value="xd"/>The task was not solved this time.</translation>
    </message>
    <message>
        <source>Für dieses Brett ließ sich nicht schnell genug ein passendes erstes Loch berechnen.</source>
        <translation>A good first hole for this board could not be worked out quickly enough.</translation>
    </message>
    <message>
        <source>Es ist nur noch ein Stein übrig: mehr gibt es nicht zu tun.</source>
        <translation>Only one peg is left: there is nothing more to do.</translation>
    </message>
    <message>
        <source>Es ist kein Sprung mehr möglich.</source>
        <translation>No jump is possible any more.</translation>
    </message>
    <message>
        <source>Von hier aus lässt sich kein einzelner Stein mehr erreichen.<byte value="xd"/><byte value="xd"/>Bestenfalls bleiben %1 Steine übrig. Der markierte Sprung führt dorthin.</source>
        <translation>From here, a single peg can no longer be reached.<byte value="xd"/><byte value="xd"/>At best %1 pegs remain. The marked jump leads there.</translation>
    </message>
    <message>
        <source>Von hier aus lässt sich kein einzelner Stein mehr erreichen.<byte value="xd"/><byte value="xd"/>Es bleiben mindestens %1 Steine übrig; wie viele genau, ließ sich nicht schnell genug berechnen.</source>
        <translation>From here, a single peg can no longer be reached.<byte value="xd"/><byte value="xd"/>At least %1 pegs remain; exactly how many could not be worked out quickly enough.</translation>
    </message>
    <message>
        <source>Diese Stellung ist für einen schnellen Tipp zu schwierig.<byte value="xd"/><byte value="xd"/>Ob noch ein einzelner Stein erreichbar ist, ließ sich nicht rechtzeitig klären.</source>
        <translation>This position is too hard for a quick hint.<byte value="xd"/><byte value="xd"/>Whether a single peg can still be reached could not be settled in time.</translation>
    </message>
    <message>
        <source>1 Stein</source>
        <translation>1 peg</translation>
    </message>
    <message>
        <source>%1 Steine</source>
        <translation>%1 pegs</translation>
    </message>
    <message>
        <source>ausgewählt</source>
        <translation>selected</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Stein</source>
        <translation>peg</translation>
    </message>
    <message>
        <source>Loch %1: %2</source>
        <translation>Hole %1: %2</translation>
    </message>
    <message>
        <source>Freier Start</source>
        <translation>Free start</translation>
    </message>
    <message>
        <source>Zufallsstart</source>
        <translation>Random start</translation>
    </message>
    <message>
        <source>Zurücknehmen</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Aufgabe %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Spielfeld %1, %2</source>
        <translation>Board: %1, %2</translation>
    </message>
    <message>
        <source>Reihe %1, Spalte %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>Spielauswahl</source>
        <translation>Game choice</translation>
    </message>
    <message>
        <source>Neues Spiel, das erste Loch wählen Sie selbst</source>
        <translation>New game, you empty the first hole yourself</translation>
    </message>
    <message>
        <source>Neues Spiel, ein zufällig gewähltes Loch ist leer</source>
        <translation>New game, a hole chosen at random is empty</translation>
    </message>
    <message>
        <source>Nimmt den letzten Sprung zurück</source>
        <translation>Takes back the last jump</translation>
    </message>
    <message>
        <source>Neues Spiel, %1 auf dem Brett</source>
        <translation>New game, %1 on the board</translation>
    </message>
    <message>
        <source>Verbleibende Steine</source>
        <translation>Pegs on the board</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Seconds</translation>
    </message>
</context>
</TS>
