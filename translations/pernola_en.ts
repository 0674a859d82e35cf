<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>pernola::Befehlszeile</name>
    <message>
        <source>Aufruf: pernola [Option]
Pernola, Solitär auf vier Spielbrettern, mit vierzig Aufgaben und
einer Bestenliste.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optionen:
  -h, --help      zeigt diese Hilfe und beendet das Programm
  -v, --version   zeigt die Versionsnummer und beendet das Programm
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --language de   deutsche Texte, auch auf einem anderssprachigen System
  --language en   englische Texte
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dazu versteht Pernola die üblichen Optionen von Qt, etwa -platform.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien:
  Liegen die Klang- und Hilfedateien des Spiels im Arbeitsverzeichnis,
  liest Pernola sie dort und hält dort auch die Bestenliste PERNOLA.DAT.
  Sonst liest es sie aus dem Ordner share/pernola seiner Installation
  und hält die Bestenliste im Datenordner des Benutzers
  (~/.local/share/Pernola).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Umgebung:
  PERNOLA_LANGUAGE=de oder en wirkt wie --language. Ohne beides
  spricht Pernola Deutsch auf einem deutschsprachigen System und in
  der Locale C (POSIX), sonst Englisch.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pernola: unbekannte Option „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pernola: unerwartetes Argument „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pernola: unbekannte Sprache „%1“ (de oder en)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„pernola --help“ zeigt, was Pernola versteht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pernola: nach „%1“ fehlt die Sprache (de oder en)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pernola::Hilfefenster</name>
    <message>
        <source>&amp;Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ wurde nicht gefunden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Hilfedatei „%1“ konnte nicht gelesen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pernola - Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pernola::Klang</name>
    <message>
        <source>Datei %1<byte value="xd"/><byte value="xd"/>konnte nicht gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pernola::Meldungsfenster</name>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pernola::TAuswahl</name>
    <message>
        <source>Kreuz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrat ohne Ecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mit %2 Löchern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spielfeldlayout wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spielfeldlayouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spielfeldlayout %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pernola::TBestenListeForm</name>
    <message>
        <source>Hier sind die Besten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name für die Bestenliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestenliste kann nicht gespeichert werden,<byte value="xd"/><byte value="xd"/>da das Programm von CDRom gestartet wurde.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestenliste konnte nicht gespeichert werden.<byte value="xd"/>Es ist ein E/A - Fehler aufgetreten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das reicht leider nicht für einen Eintrag <byte value="xd"/><byte value="xd"/>in der Bestenliste.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pernola::TInfoBox</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>© Pernola-Entwickler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tel. 0000 000000</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pernola::TInfoBoxDlg</name>
    <message>
        <source>Version : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Info über ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pernola::TMainform</name>
    <message>
        <source>Verbleibende Steine :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit :              Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zurücknehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tipp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Besten&amp;liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiel&amp;feldlayout wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ton an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Musik an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine der folgenden Systemanforderungen ist nicht erfüllt.<byte value="xd"/><byte value="xd"/>- Bildschirmauflösung mindestens 800x600 Pixel<byte value="xd"/>- Farbtiefe mindestens 16bit (Hi-Color)<byte value="xd"/><byte value="xd"/>Bitte Einstellungen berichtigen und Programm neu starten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das war die richtige Lösung.<byte value="xd"/><byte value="xd"/>Wie wäre es jetzt mit einer anderen Aufgabe ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das war der letzter Zug !<byte value="xd"/><byte value="xd"/>Die Aufgabe wurde dieses mal nicht gelöst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für dieses Brett ließ sich nicht schnell genug ein passendes erstes Loch berechnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist nur noch ein Stein übrig: mehr gibt es nicht zu tun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist kein Sprung mehr möglich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von hier aus lässt sich kein einzelner Stein mehr erreichen.<byte value="xd"/><byte value="xd"/>Bestenfalls bleiben %1 Steine übrig. Der markierte Sprung führt dorthin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Von hier aus lässt sich kein einzelner Stein mehr erreichen.<byte value="xd"/><byte value="xd"/>Es bleiben mindestens %1 Steine übrig; wie viele genau, ließ sich nicht schnell genug berechnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Stellung ist für einen schnellen Tipp zu schwierig.<byte value="xd"/><byte value="xd"/>Ob noch ein einzelner Stein erreichbar ist, ließ sich nicht rechtzeitig klären.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Stein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Steine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loch %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freier Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufallsstart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücknehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spielfeld %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reihe %1, Spalte %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spielauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Spiel, das erste Loch wählen Sie selbst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Spiel, ein zufällig gewähltes Loch ist leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nimmt den letzten Sprung zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neues Spiel, %1 auf dem Brett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbleibende Steine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
