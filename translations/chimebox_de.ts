<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SoundSettingsWindow</name>
    <message>
        <source>The sound scheme cannot be opened.</source>
        <translation>Das Klangschema kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The sound scheme is in use by another program. Try again later.</source>
        <translation>Das Klangschema wird von einem anderen Programm verwendet. Versuche es später noch einmal.</translation>
    </message>
    <message>
        <source>The sound scheme is damaged; it was left as it is.</source>
        <translation>Das Klangschema ist beschädigt; es wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Sound Settings</source>
        <translation>Klangeinstellungen</translation>
    </message>
    <message>
        <source>Program events</source>
        <translation>Programmereignisse</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Aktuelle Datei:</translation>
    </message>
    <message>
        <source>Default file:</source>
        <translation>Standarddatei:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Probehören</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This event is no longer registered.</source>
        <translation>Dieses Ereignis ist nicht mehr eingetragen.</translation>
    </message>
    <message>
        <source>The file name is longer than %1 characters; the program could not read it back. Choose a file with a shorter path.</source>
        <translation>Der Dateiname ist länger als %1 Zeichen; das Programm könnte ihn nicht zurücklesen. Wähle eine Datei mit einem kürzeren Pfad.</translation>
    </message>
    <message>
        <source>The sound scheme could not be changed.</source>
        <translation>Das Klangschema konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Klang wählen</translation>
    </message>
    <message>
        <source>Wave Files (*.wav);;All Files (*)</source>
        <translation>Wave-Dateien (*.wav);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Current file</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>Default file</source>
        <translation>Standarddatei</translation>
    </message>
    <message>
        <source>The sound file the selected event plays</source>
        <translation>Die Klangdatei, die das gewählte Ereignis abspielt</translation>
    </message>
    <message>
        <source>The file that Restore Default brings back</source>
        <translation>Die Datei, die »Standard wiederherstellen« zurückholt</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>This control is designed to make it very easy for developers to add user configurable sound to any project!</source>
        <translation>Mit diesem Steuerelement können Entwickler jedem Projekt ganz einfach vom Benutzer einstellbare Klänge hinzufügen!</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
    <message>
        <source> Rev: %1</source>
        <translation> Rev.: %1</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>WWW</source>
        <translation>WWW</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copyright(c) </source>
        <translation>Copyright (c) </translation>
    </message>
</context>
</TS>
