<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BestScoresForm</name>
    <message>
        <source>No scored game has ended at this level yet.</source>
        <translation>Auf dieser Stufe wurde noch kein gewertetes Spiel beendet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Shapes</source>
        <translation>&amp;Formen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Spiel</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>The arrow keys move the cursor; Space or Enter removes its group.</source>
        <translation>Die Pfeiltasten bewegen den Cursor; Leertaste oder Eingabe entfernt seine Gruppe.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>BoardGeometry</name>
    <message>
        <source>Size = %1 x %2</source>
        <translation>Größe = %1 x %2</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1, group of %2</source>
        <translation>%1, Gruppe von %2</translation>
    </message>
    <message>
        <source>Game over. Final score %1</source>
        <translation>Spiel vorbei. Endpunktzahl %1</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>Bomb</source>
        <translation>Bombe</translation>
    </message>
</context>
<context>
    <name>CellLayout</name>
    <message>
        <source>Wild tile and bomb</source>
        <translation>Joker und Bombe</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Double Score Bouns!</source>
        <translation>Doppelte Punktzahl!</translation>
    </message>
    <message>
        <source>You cleared the board!</source>
        <translation>Du hast das Spielfeld geleert!</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Your final score is %1</source>
        <translation>Deine Endpunktzahl ist %1</translation>
    </message>
    <message>
        <source>Save your score on the web?</source>
        <translation>Deine Punktzahl im Web speichern?</translation>
    </message>
    <message>
        <source>This was a practice game: a move was taken back, so no best score is stored and the score cannot be saved on the web.</source>
        <translation>Dies war ein Übungsspiel: Ein Zug wurde zurückgenommen, daher wird keine Bestpunktzahl gespeichert, und die Punktzahl kann nicht im Web gespeichert werden.</translation>
    </message>
    <message>
        <source>Your score is number %1 in the table of best scores for %2 shapes.</source>
        <translation>Deine Punktzahl ist Nummer %1 in der Bestenliste für %2 Formen.</translation>
    </message>
    <message>
        <source>To set a custom size simply resize the game window.</source>
        <translation>Für eine eigene Größe ändere einfach die Größe des Spielfensters.</translation>
    </message>
    <message>
        <source>The game of Zelvo</source>
        <translation>Das Spiel Zelvo</translation>
    </message>
    <message>
        <source>The rules of the game are simple.</source>
        <translation>Die Spielregeln sind einfach.</translation>
    </message>
    <message>
        <source>Match two or more like objects to remove them from the screen. The more objects you can remove in a single turn, the more points you get.</source>
        <translation>Finde zwei oder mehr gleiche Objekte, um sie vom Bildschirm zu entfernen. Je mehr Objekte du in einem Zug entfernst, desto mehr Punkte bekommst du.</translation>
    </message>
    <message>
        <source>Your score doubles if you clear the entire screen.</source>
        <translation>Deine Punktzahl verdoppelt sich, wenn du den ganzen Bildschirm leerst.</translation>
    </message>
    <message>
        <source>When you remove objects, the objects from above fall down. If you clear an entire column, the objects to the right move to fill the empty column.</source>
        <translation>Wenn du Objekte entfernst, fallen die Objekte darüber nach unten. Leerst du eine ganze Spalte, rücken die Objekte rechts davon nach, um die leere Spalte zu füllen.</translation>
    </message>
    <message>
        <source>The game is over when there are no more object groups to be removed.</source>
        <translation>Das Spiel ist vorbei, wenn es keine Gruppen von Objekten mehr zu entfernen gibt.</translation>
    </message>
    <message>
        <source>You can reset the game by clicking the RESET button or by changing the number of shapes to display.</source>
        <translation>Du kannst das Spiel neu beginnen, indem du auf die Schaltfläche NEU klickst oder die Anzahl der angezeigten Formen änderst.</translation>
    </message>
    <message>
        <source>This WILD shape can match any other shape it is touching.</source>
        <translation>Diese JOKER-Form passt zu jeder anderen Form, die sie berührt.</translation>
    </message>
    <message>
        <source>This BOMB will clear all of a randomly selected shape from the screen. No points are earned.</source>
        <translation>Diese BOMBE entfernt alle Objekte einer zufällig gewählten Form vom Bildschirm. Es gibt keine Punkte.</translation>
    </message>
    <message>
        <source>This was a practice game: a hint was taken, so no best score is stored and the score cannot be saved on the web.</source>
        <translation>Dies war ein Übungsspiel: Ein Tipp wurde genutzt, daher wird keine Bestpunktzahl gespeichert und die Punktzahl kann nicht im Web gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>CounterAccessible</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DealDialog</name>
    <message>
        <source>Select Deal</source>
        <translation>Spiel wählen</translation>
    </message>
    <message>
        <source>Deal number (1 to 2,147,483,647):</source>
        <translation>Spielnummer (1 bis 2.147.483.647):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no deal number: a deal number is a whole number from 1 to 2,147,483,647.</source>
        <translation>„%1“ ist keine Spielnummer: Eine Spielnummer ist eine ganze Zahl von 1 bis 2.147.483.647.</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>The shapes can be any icon or picture of the type .ico, .bmp, .gif or .jpg, and also of the type %1. To change the image double click on it and select the new picture. Pictures are kept in their original format unless they are larger than 64x64. In those cases they are converted to smaller images in .BMP format. Pictures of the other types are always converted, small ones with transparent parts to .ICO. Any of the 12 images can be changed. It is best to choose images that are between 32x32 and 64x64 in order to retain any transparancy they may have. Using square images prevents distortion. All images are sized to fit the user&apos;s screen.</source>
        <translation>Die Formen können beliebige Symbole oder Bilder der Typen .ico, .bmp, .gif oder .jpg sein, außerdem der Typen %1. Um ein Bild zu ändern, doppelklicke darauf und wähle das neue Bild. Bilder behalten ihr ursprüngliches Format, außer sie sind größer als 64x64. Dann werden sie in kleinere Bilder im Format .BMP umgewandelt. Bilder der anderen Typen werden immer umgewandelt, kleine mit transparenten Teilen in .ICO. Jedes der 12 Bilder kann geändert werden. Am besten wählst du Bilder zwischen 32x32 und 64x64, damit ihre Transparenz erhalten bleibt. Quadratische Bilder werden nicht verzerrt. Alle Bilder werden an den Bildschirm angepasst.</translation>
    </message>
    <message>
        <source>Enter the name for the new set of shapes</source>
        <translation>Gib den Namen für den neuen Satz Formen ein</translation>
    </message>
    <message>
        <source>New Shapes</source>
        <translation>Neue Formen</translation>
    </message>
    <message>
        <source>Enter the new name for this set of shapes</source>
        <translation>Gib den neuen Namen für diesen Satz Formen ein</translation>
    </message>
    <message>
        <source>Rename Shapes</source>
        <translation>Formen umbenennen</translation>
    </message>
    <message>
        <source>The name can not contain any of<byte value="xd"/>the following characters.<byte value="xd"/><byte value="xd"/>:  \  /  *  ?  &lt;  &gt;  |</source>
        <translation>Der Name darf keines der<byte value="xd"/>folgenden Zeichen enthalten.<byte value="xd"/><byte value="xd"/>:  \  /  *  ?  &lt;  &gt;  |</translation>
    </message>
    <message>
        <source>The name can not start with a full stop.</source>
        <translation>Der Name darf nicht mit einem Punkt beginnen.</translation>
    </message>
    <message>
        <source>That name is already in use by another set of shapes.</source>
        <translation>Dieser Name wird schon von einem anderen Satz Formen verwendet.</translation>
    </message>
    <message>
        <source>Although this is a valid name for this set of shapes, it is too long for the list box and may be confusing to other users.</source>
        <translation>Dieser Name ist für den Satz Formen zwar gültig, aber zu lang für die Liste und kann andere Benutzer verwirren.</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>This file can not be read as a picture:<byte value="xd"/>%1</source>
        <translation>Diese Datei kann nicht als Bild gelesen werden:<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>This replay does not match its score</source>
        <translation>Diese Wiederholung passt nicht zu ihrem Punktestand</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Klänge abspielen</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Klänge ändern</translation>
    </message>
    <message>
        <source>About The Sound Control</source>
        <translation>Über die Klangsteuerung</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Select Pictures</source>
        <translation>Bilder auswählen</translation>
    </message>
    <message>
        <source>Size = 32 x 32</source>
        <translation>Größe = 32 x 32</translation>
    </message>
    <message>
        <source>Select Size</source>
        <translation>Größe wählen</translation>
    </message>
    <message>
        <source>32 x 32 (default)</source>
        <translation>32 x 32 (Standard)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Color Background</source>
        <translation>Farbiger Hintergrund</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Written By Lars Vantreo</source>
        <translation>Geschrieben von Lars Vantreo</translation>
    </message>
    <message>
        <source>Select Deal...</source>
        <translation>Spiel wählen...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Vorführung</translation>
    </message>
</context>
<context>
    <name>PicDialog</name>
    <message>
        <source>Usable Images (%1)</source>
        <translation>Verwendbare Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>PicEditForm</name>
    <message>
        <source>Select Your Pictures</source>
        <translation>Wähle deine Bilder</translation>
    </message>
    <message>
        <source>Helpful Information</source>
        <translation>Hilfreiche Hinweise</translation>
    </message>
    <message>
        <source>Enlargements</source>
        <translation>Vergrößerungen</translation>
    </message>
    <message>
        <source>Move mouse over any image to view enlargements</source>
        <translation>Bewege die Maus über ein Bild, um es vergrößert zu sehen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete This Set</source>
        <translation>Diesen Satz löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Error: %1, %2</source>
        <translation>Fehler: %1, %2</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Enlargement at 40 x 40</source>
        <translation>Vergrößerung auf 40 x 40</translation>
    </message>
    <message>
        <source>Enlargement at 48 x 48</source>
        <translation>Vergrößerung auf 48 x 48</translation>
    </message>
</context>
<context>
    <name>PicForm</name>
    <message>
        <source>Select Your Pictures</source>
        <translation>Wähle deine Bilder</translation>
    </message>
    <message>
        <source>Get More Shapes</source>
        <translation>Mehr Formen holen</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PictureCell</name>
    <message>
        <source>Picture %1, %2</source>
        <translation>Bild %1, %2</translation>
    </message>
</context>
<context>
    <name>RulesForm</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>SetListBox</name>
    <message>
        <source>Picture sets</source>
        <translation>Bildersätze</translation>
    </message>
</context>
<context>
    <name>SetSaver</name>
    <message>
        <source>Cannot copy %1.</source>
        <translation>%1 kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>StatusStrip</name>
    <message>
        <source>Reset</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>A move was taken back: this game stores no best score.</source>
        <translation>Ein Zug wurde zurückgenommen: Dieses Spiel speichert keine Bestpunktzahl.</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Spiel %1</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Verbleibende Steine</translation>
    </message>
    <message>
        <source>The tiles on the board and those still to come</source>
        <translation>Die Steine auf dem Spielfeld und die, die noch kommen</translation>
    </message>
    <message>
        <source>Move points</source>
        <translation>Punkte des Zugs</translation>
    </message>
    <message>
        <source>The points of the last move</source>
        <translation>Die Punkte des letzten Zugs</translation>
    </message>
    <message>
        <source>The points of this game</source>
        <translation>Die Punkte dieses Spiels</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Bestpunktzahl</translation>
    </message>
    <message>
        <source>The best score at this number of shapes</source>
        <translation>Die beste Punktzahl bei dieser Anzahl Formen</translation>
    </message>
    <message>
        <source>Number of shapes</source>
        <translation>Anzahl der Formen</translation>
    </message>
    <message>
        <source>Choosing another number deals a new game</source>
        <translation>Eine andere Anzahl beginnt ein neues Spiel</translation>
    </message>
    <message>
        <source>Deals a new game</source>
        <translation>Beginnt ein neues Spiel</translation>
    </message>
    <message>
        <source>Shows the rules of the game</source>
        <translation>Zeigt die Spielregeln</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Hint taken: this game stores no best score.</source>
        <translation>Ein Tipp wurde genutzt: Dieses Spiel speichert keine Bestpunktzahl.</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>move the cursor over the board</source>
        <translation>den Cursor über das Spielfeld bewegen</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>remove the group at the cursor</source>
        <translation>die Gruppe am Cursor entfernen</translation>
    </message>
    <message>
        <source>F2, Ctrl+N</source>
        <translation>F2, Strg+N</translation>
    </message>
    <message>
        <source>a new deal</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>show these rules</source>
        <translation>diese Regeln zeigen</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>undo the last move</source>
        <translation>den letzten Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z</source>
        <translation>Strg+Y, Strg+Umschalt+Z</translation>
    </message>
    <message>
        <source>redo the move taken back</source>
        <translation>den zurückgenommenen Zug wiederholen</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>open the Game menu</source>
        <translation>das Menü „Spiel“ öffnen</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>a hint: the group the solver rates best</source>
        <translation>ein Tipp: die Gruppe, die der Löser am besten bewertet</translation>
    </message>
</context>
</TS>
