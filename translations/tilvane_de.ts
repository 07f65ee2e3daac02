<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Tilvane sliding-tile puzzle</source>
        <translation>Tilvane-Schiebepuzzle</translation>
    </message>
    <message>
        <source>By the Tilvane team</source>
        <translation>Vom Tilvane-Team</translation>
    </message>
    <message>
        <source>with Qt 6,</source>
        <extracomment>The credits read as one sentence over three lines: &quot;with Qt 6, / C++20 and / CMake&quot;.</extracomment>
        <translation>mit Qt 6,</translation>
    </message>
    <message>
        <source>C++20 and</source>
        <translation>C++20 und</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Tile %1, row %2, column %3</source>
        <extracomment>A tile as a screen reader names it: its number, then its row and column counted from 1.</extracomment>
        <translation>Stein %1, Zeile %2, Spalte %3</translation>
    </message>
</context>
<context>
    <name>CopyRoleWords</name>
    <message>
        <source>Tilvane is already running but does not answer. Close it, or wait a moment and try again.</source>
        <translation>Tilvane läuft bereits, antwortet aber nicht. Schließen Sie es, oder warten Sie einen Moment und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Tilvane cannot tell whether another copy of it is running. If one is, the game that copy keeps for its next start may replace the one this copy keeps.</source>
        <translation>Tilvane kann nicht feststellen, ob eine weitere Kopie läuft. Falls ja, kann das Spiel, das jene Kopie für ihren nächsten Start aufbewahrt, das Spiel dieser Kopie ersetzen.</translation>
    </message>
</context>
<context>
    <name>CustomSizeWindow</name>
    <message>
        <source>Custom</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <extracomment>Above the list of how many columns the Custom board has.</extracomment>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Rows</source>
        <extracomment>Above the list of how many rows the Custom board has.</extracomment>
        <translation>&amp;Zeilen</translation>
    </message>
    <message>
        <source>GO</source>
        <extracomment>The button that lays out the chosen board; short, in capitals.</extracomment>
        <translation>LOS</translation>
    </message>
</context>
<context>
    <name>DealCodeWords</name>
    <message>
        <source>Deal from Code</source>
        <translation>Spiel aus Code</translation>
    </message>
    <message>
        <source>Deal code, such as 4x4-K7Q2M9AB:</source>
        <extracomment>The label over the field of File &gt; Deal from Code…; 4x4-K7Q2M9AB is an example of a code.</extracomment>
        <translation>Spielcode, etwa 4x4-K7Q2M9AB:</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Spielcode</translation>
    </message>
    <message>
        <source>This is not a deal code. A deal code looks like 4x4-K7Q2M9AB: the columns, x, the rows, a hyphen and 8 letters or digits.</source>
        <translation>Das ist kein Spielcode. Ein Spielcode sieht aus wie 4x4-K7Q2M9AB: die Spalten, x, die Zeilen, ein Bindestrich und 8 Buchstaben oder Ziffern.</translation>
    </message>
    <message>
        <source>A board of %1 × %2 cannot be dealt: the columns and the rows go from 3 to 10.</source>
        <extracomment>%1 and %2 are the columns and rows the code asks for.</extracomment>
        <translation>Ein Brett von %1 × %2 lässt sich nicht austeilen: Spalten und Zeilen reichen von 3 bis 10.</translation>
    </message>
    <message>
        <source>A deal code has no spaces inside it.</source>
        <translation>Ein Spielcode enthält keine Leerzeichen.</translation>
    </message>
    <message>
        <source>“%1” has no place in a deal code, which uses the digits and the letters A to Z but I, L, O and U.</source>
        <translation>„%1“ kommt in einem Spielcode nicht vor: Er besteht aus Ziffern und den Buchstaben A bis Z außer I, L, O und U.</translation>
    </message>
    <message numerus="yes">
        <source>A deal code has 8 letters or digits after the hyphen; this one has %n.</source>
        <translation>
            <numerusform>Ein Spielcode hat nach dem Bindestrich 8 Buchstaben oder Ziffern; dieser hat %n.</numerusform>
            <numerusform>Ein Spielcode hat nach dem Bindestrich 8 Buchstaben oder Ziffern; dieser hat %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Von &amp;vorn</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>e&amp;Xit</source>
        <extracomment>The access key X matches the Ctrl+X shortcut; keep it if the word allows.</extracomment>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Zug</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Short Solutions</source>
        <translation>Kurze Lösungen</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>Spiel&amp;feld</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A board size in the Type menu: columns × rows.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>T&amp;empo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tilvane &amp;Help</source>
        <translation>Tilvane-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tilvane</source>
        <translation>Über &amp;Tilvane</translation>
    </message>
    <message>
        <source>X 0.&amp;5</source>
        <extracomment>Speed menu: half the normal speed. &quot;X&quot; reads &quot;times&quot;; the access key is the last digit.</extracomment>
        <translation>X 0,&amp;5</translation>
    </message>
    <message>
        <source>X &amp;1</source>
        <translation>X &amp;1</translation>
    </message>
    <message>
        <source>X &amp;2</source>
        <translation>X &amp;2</translation>
    </message>
    <message>
        <source>X &amp;4</source>
        <translation>X &amp;4</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <extracomment>A look of the board: the window as it always was.</extracomment>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <extracomment>A look of the board: rounded tiles after the desktop&apos;s light or dark colours.</extracomment>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>Deal from &amp;Code…</source>
        <extracomment>File menu: asks for a deal code, such as 4x4-K7Q2M9AB, and deals its board.</extracomment>
        <translation>Spiel aus &amp;Code…</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Code</source>
        <translation>Spielcode &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Game</source>
        <extracomment>Edit menu: puts the game in play on the clipboard as one line of text.</extracomment>
        <translation>&amp;Spiel kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <extracomment>Edit menu: opens the game written as one line of text on the clipboard.</extracomment>
        <translation>Spiel &amp;einfügen</translation>
    </message>
    <message>
        <source>Re&amp;play Game…</source>
        <translation>Spiel &amp;wiedergeben…</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>Move menu: a submenu of how clicks, the pointer and the arrow keys move tiles.</extracomment>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Slide Whole Lines</source>
        <extracomment>Controls: a click slides every tile between the empty cell and the tile clicked.</extracomment>
        <translation>Ganze Reihen schieben</translation>
    </message>
    <message>
        <source>Move Tiles by Hovering</source>
        <extracomment>Controls: the pointer entering a tile moves it, as a click would.</extracomment>
        <translation>Steine durch Überfahren bewegen</translation>
    </message>
    <message>
        <source>Arrow Keys Move the Blank</source>
        <extracomment>Controls: an arrow key names the way the empty cell moves, not the way the tile slides.</extracomment>
        <translation>Pfeiltasten bewegen das leere Feld</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>View menu: the sounds of the tiles sliding and of a solved board, on or off.</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>View menu: how the tiles are coloured.</extracomment>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Plain</source>
        <extracomment>View &gt; Colours: every tile alike, as always.</extracomment>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>By Row</source>
        <extracomment>View &gt; Colours: the tiles of each row in a colour of their own.</extracomment>
        <translation>Nach Zeilen</translation>
    </message>
    <message>
        <source>Fringe</source>
        <extracomment>View &gt; Colours: the tiles in the groups the computer solves them in: the rows from the top, then the last two rows column by column, then the last 2 x 2.</extracomment>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Tiles</source>
        <extracomment>View menu: what the tiles show, numbers or a picture.</extracomment>
        <translation>Steine</translation>
    </message>
    <message>
        <source>Numbers</source>
        <extracomment>View &gt; Tiles: the tiles show their numbers.</extracomment>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>View &gt; Tiles: the tiles show the pieces of a picture.</extracomment>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Harbour</source>
        <extracomment>View &gt; Tiles: a picture built into the game: a harbour at dusk, a lighthouse and a boat.</extracomment>
        <translation>Hafen</translation>
    </message>
    <message>
        <source>Hills</source>
        <extracomment>View &gt; Tiles: a picture built into the game: green hills, a house and a tree.</extracomment>
        <translation>Hügel</translation>
    </message>
    <message>
        <source>Balloons</source>
        <extracomment>View &gt; Tiles: a picture built into the game: hot-air balloons at dawn.</extracomment>
        <translation>Ballons</translation>
    </message>
    <message>
        <source>Choose Picture…</source>
        <extracomment>View &gt; Tiles: opens the file dialog to choose a picture of the player&apos;s own.</extracomment>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Show Numbers</source>
        <extracomment>View &gt; Tiles: small numbers in a corner of a picture&apos;s tiles.</extracomment>
        <translation>Zahlen zeigen</translation>
    </message>
</context>
<context>
    <name>GameClock</name>
    <message>
        <source>%1:%2.%3</source>
        <extracomment>The play clock&apos;s time: %1 the minutes (or hours:minutes), %2 the seconds, %3 the tenths or thousandths of a second. Only the separators may change, as &quot;%1:%2,%3&quot;.</extracomment>
        <translation>%1:%2,%3</translation>
    </message>
</context>
<context>
    <name>GameFileDialog</name>
    <message>
        <source>Tilvane games (*.puz)</source>
        <translation>Tilvane-Spiele (*.puz)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>The file dialog&apos;s type for pictures; %1 is the names&apos; endings, such as *.png *.jpg.</extracomment>
        <translation>Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game exists. Overwrite?</source>
        <translation>Der Spielstand ist schon vorhanden. Überschreiben?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>GameLineWords</name>
    <message>
        <source>The blank, 0, stands more than once on the board.</source>
        <translation>Das leere Feld, 0, steht mehr als einmal auf dem Brett.</translation>
    </message>
    <message>
        <source>Tile %1 stands more than once on the board.</source>
        <translation>Stein %1 steht mehr als einmal auf dem Brett.</translation>
    </message>
    <message>
        <source>The blank, 0, is missing from the board.</source>
        <translation>Das leere Feld, 0, fehlt auf dem Brett.</translation>
    </message>
    <message>
        <source>Tile %1 is missing from the board.</source>
        <translation>Stein %1 fehlt auf dem Brett.</translation>
    </message>
    <message>
        <source>“%1” at character %2 is no move: the moves are the letters L, R, U and D, with a count when one repeats, such as R3.</source>
        <extracomment>%1 is what the player wrote, %2 where it stands in the line, counted in characters from 1.</extracomment>
        <translation>Das %2. Zeichen, „%1“, ist kein Zug: Züge sind die Buchstaben L, R, U und D, bei Wiederholung mit einer Anzahl dahinter, etwa R3.</translation>
    </message>
    <message>
        <source>The count at character %1 is out of range: a move repeats 1 to 32767 times.</source>
        <translation>Die Anzahl beim %1. Zeichen liegt außerhalb des Bereichs: Ein Zug wiederholt sich 1- bis 32767-mal.</translation>
    </message>
    <message>
        <source>A game keeps at most 32767 moves, and this one has more.</source>
        <translation>Ein Spiel hat höchstens 32767 Züge, und dieses hat mehr.</translation>
    </message>
    <message>
        <source>Move %1, %2, slides no tile: the blank is at that edge of the board.</source>
        <extracomment>%2 is the move&apos;s letter as the line writes it: L, R, U or D, the English initials of the ways.</extracomment>
        <translation>Zug %1, %2, schiebt keinen Stein: Das leere Feld liegt an diesem Rand des Bretts.</translation>
    </message>
    <message>
        <source>Character %1 is no part of a time: the times are whole milliseconds, such as [0 412 980].</source>
        <translation>Das %1. Zeichen gehört zu keiner Zeit: Die Zeiten sind ganze Millisekunden, etwa [0 412 980].</translation>
    </message>
    <message>
        <source>The times have no closing bracket, ].</source>
        <translation>Den Zeiten fehlt die schließende Klammer, ].</translation>
    </message>
    <message>
        <source>The times do not match the moves: each move has one time.</source>
        <translation>Die Zeiten passen nicht zu den Zügen: Jeder Zug hat genau eine Zeit.</translation>
    </message>
    <message>
        <source>The time of move %1 is before the time of the move before it.</source>
        <translation>Die Zeit von Zug %1 liegt vor der Zeit des Zugs davor.</translation>
    </message>
    <message>
        <source>“%1” at character %2 comes after the times, which end a game.</source>
        <translation>Das %2. Zeichen, „%1“, steht hinter den Zeiten, mit denen ein Spiel endet.</translation>
    </message>
    <message>
        <source>This is not a game. A game begins with its board, such as 1 2 3/4 5 6/7 8 0 with 0 for the blank, or with its deal code, such as 4x4-K7Q2M9AB.</source>
        <translation>Das ist kein Spiel. Ein Spiel beginnt mit seinem Brett, etwa 1 2 3/4 5 6/7 8 0 mit 0 für das leere Feld, oder mit seinem Spielcode, etwa 4x4-K7Q2M9AB.</translation>
    </message>
    <message>
        <source>The board is not a rectangle: row %1 is not as long as the first.</source>
        <translation>Das Brett ist kein Rechteck: Zeile %1 ist nicht so lang wie die erste.</translation>
    </message>
    <message>
        <source>A board of %1 × %2 cannot be played: the columns and the rows go from 3 to 10.</source>
        <extracomment>%1 and %2 are the columns and rows of the board as written.</extracomment>
        <translation>Ein Brett von %1 × %2 lässt sich nicht spielen: Spalten und Zeilen reichen von 3 bis 10.</translation>
    </message>
    <message>
        <source>This board cannot be solved: no moves put its tiles in order.</source>
        <translation>Dieses Brett ist nicht lösbar: Keine Zugfolge bringt seine Steine in die richtige Reihenfolge.</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Completed</source>
        <extracomment>The message of the box at the end of auto-play and of a win.</extracomment>
        <translation>Geschafft!</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <source>This board cannot be solved: two of its tiles are swapped, compared with a board that can be.</source>
        <translation>Dieses Spielfeld ist nicht lösbar: Gegenüber einem lösbaren sind zwei seiner Steine vertauscht.</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
</context>
<context>
    <name>GameRecorder</name>
    <message>
        <source>New best time for %1: %2</source>
        <translation>Neue Bestzeit für %1: %2</translation>
    </message>
    <message>
        <source>New fewest moves for %1: %2</source>
        <translation>Neuer Zugrekord für %1: %2</translation>
    </message>
    <message>
        <source>New best speed for %1: %2 tiles a second</source>
        <translation>Neuer Temporekord für %1: %2 Steine pro Sekunde</translation>
    </message>
    <message>
        <source>New best average of %1: %2</source>
        <translation>Neuer bester Durchschnitt aus %1: %2</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Speed: %1 tiles a second</source>
        <translation>Tempo: %1 Steine pro Sekunde</translation>
    </message>
    <message>
        <source>Assisted: this game counts for no record.</source>
        <translation>Mit Hilfe gespielt: Dieses Spiel zählt für keinen Rekord.</translation>
    </message>
    <message>
        <source>Deal code: %1</source>
        <translation>Spielcode: %1</translation>
    </message>
    <message numerus="yes">
        <source>Mean of this session&apos;s %n solves: %1</source>
        <translation>
            <numerusform>Mittelwert des %n gelösten Spiels dieser Sitzung: %1</numerusform>
            <numerusform>Mittelwert der %n gelösten Spiele dieser Sitzung: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GamesKeeper</name>
    <message>
        <source>The games database is not open.</source>
        <translation>Die Spieledatenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>A finished game could not be written to your games database.</source>
        <translation>Ein beendetes Spiel konnte nicht in Ihre Spieledatenbank geschrieben werden.</translation>
    </message>
    <message>
        <source>Your games cannot be kept: the games database cannot be loaded.</source>
        <translation>Ihre Spiele können nicht aufbewahrt werden: Die Spieledatenbank lässt sich nicht laden.</translation>
    </message>
    <message>
        <source>Your games database was damaged. It was kept as %1, and a new one was started.</source>
        <translation>Ihre Spieledatenbank war beschädigt. Sie wurde als %1 aufbewahrt, und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>Your games database is from a newer Tilvane and was left as it is: this run&apos;s games are not kept.</source>
        <translation>Ihre Spieledatenbank stammt von einem neueren Tilvane und bleibt unverändert: Die Spiele dieser Sitzung werden nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>Your games cannot be kept: %1 is not a file.</source>
        <translation>Ihre Spiele können nicht aufbewahrt werden: %1 ist keine Datei.</translation>
    </message>
    <message>
        <source>Your games cannot be kept: %1 cannot be written.</source>
        <translation>Ihre Spiele können nicht aufbewahrt werden: %1 ist nicht beschreibbar.</translation>
    </message>
</context>
<context>
    <name>GamesList</name>
    <message>
        <source>Abandoned</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Wiedergeben</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>A&amp;nalysieren</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The puzzle</source>
        <translation>Das Puzzle</translation>
    </message>
    <message>
        <source>Choose a board from the &lt;b&gt;Type&lt;/b&gt; menu: a square of 3 to 10 tiles a side, or under &lt;b&gt;Custom&lt;/b&gt; any mix of 3 to 10 columns and rows. Slide the tiles back into order, 1, 2, 3 and on, row by row from the top left, with the empty cell at the bottom right. Every deal can be solved.</source>
        <translation>Wählen Sie im Menü &lt;b&gt;Spielfeld&lt;/b&gt; ein Brett: ein Quadrat mit 3 bis 10 Steinen pro Seite oder unter &lt;b&gt;Eigene Größe&lt;/b&gt; jede Kombination aus 3 bis 10 Spalten und Zeilen. Schieben Sie die Steine wieder in die richtige Reihenfolge – 1, 2, 3 und so weiter, Zeile für Zeile von links oben –, bis das leere Feld rechts unten steht. Jedes Spiel ist lösbar.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Click a tile in the empty cell&apos;s row or column to move the empty cell a step towards it. The &lt;b&gt;L&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;U&lt;/b&gt; and &lt;b&gt;D&lt;/b&gt; buttons, and the arrow keys, slide the tile beside the empty cell left, right, up or down into it. The window counts your moves.</source>
        <translation>Ein Klick auf einen Stein in der Zeile oder Spalte des leeren Felds rückt das leere Feld einen Schritt auf ihn zu. Die Knöpfe &lt;b&gt;L&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;O&lt;/b&gt; und &lt;b&gt;U&lt;/b&gt; und die Pfeiltasten schieben den Stein neben dem leeren Feld nach links, rechts, oben oder unten hinein. Das Fenster zählt Ihre Züge mit.</translation>
    </message>
    <message>
        <source>&lt;b&gt;AUTO&lt;/b&gt; lets the computer finish the board, one move at a time; &lt;b&gt;MANUAL&lt;/b&gt; hands it back. &lt;b&gt;Hint&lt;/b&gt; makes the one move the computer would make next. &lt;b&gt;Undo&lt;/b&gt; and &lt;b&gt;Redo&lt;/b&gt; take moves back and make them again, and &lt;b&gt;File &amp;gt; Restart&lt;/b&gt; goes back to the board as it was dealt or opened.</source>
        <translation>Mit &lt;b&gt;AUTO&lt;/b&gt; löst der Computer das Brett Zug um Zug zu Ende; &lt;b&gt;MANUELL&lt;/b&gt; gibt es Ihnen zurück. &lt;b&gt;Tipp&lt;/b&gt; macht den einen Zug, den der Computer als Nächstes machen würde. &lt;b&gt;Rückgängig&lt;/b&gt; und &lt;b&gt;Wiederholen&lt;/b&gt; nehmen Züge zurück und machen sie erneut, und &lt;b&gt;Datei &amp;gt; Von vorn&lt;/b&gt; stellt das Brett so wieder her, wie es ausgeteilt oder geöffnet wurde.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Move &amp;gt; Short Solutions&lt;/b&gt; checked, the computer follows a short plan: the fewest moves on boards of up to 16 cells, and a plan worked out in stages on larger ones. While it thinks, the window says WORKING!</source>
        <translation>Ist &lt;b&gt;Zug &amp;gt; Kurze Lösungen&lt;/b&gt; angehakt, folgt der Computer einem kurzen Plan: auf Brettern bis 16 Felder mit den wenigsten Zügen, auf größeren mit einem Plan, den er in Etappen ausarbeitet. Solange er rechnet, zeigt das Fenster RECHNE!</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>On boards of up to 16 cells, &lt;b&gt;Best&lt;/b&gt; beside the move count is the fewest moves that solve the board as it was dealt or opened: the number to beat. It shows “...” while it is being worked out.</source>
        <translation>Auf Brettern bis 16 Felder steht neben der Zugzahl unter &lt;b&gt;Min.&lt;/b&gt; die kleinste Zahl von Zügen, die das Brett löst, so wie es ausgeteilt oder geöffnet wurde: die Zahl, die es zu schlagen gilt. Solange sie berechnet wird, steht dort „...“.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Slide a tile into the empty cell</source>
        <translation>Einen Stein ins leere Feld schieben</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>A new deal of the size in play</source>
        <translation>Neues Spiel in der aktuellen Größe</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Strg+Umschalt+Z, Strg+Y</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Diese Hilfe</translation>
    </message>
    <message>
        <source>Ctrl+X, Ctrl+Q</source>
        <translation>Strg+X, Strg+Q</translation>
    </message>
    <message>
        <source>Exit, from any of the game&apos;s windows</source>
        <translation>Beenden, aus jedem Fenster des Spiels</translation>
    </message>
    <message>
        <source>Alt and a menu&apos;s underlined letter open the menu; in a menu, the underlined letter or digit chooses the item.</source>
        <translation>Alt und der unterstrichene Buchstabe eines Menüs öffnen das Menü; im Menü wählt der unterstrichene Buchstabe oder die Ziffer den Eintrag.</translation>
    </message>
    <message>
        <source>Your games and settings</source>
        <translation>Ihre Spiele und Einstellungen</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Save&lt;/b&gt; keeps a game in a &lt;i&gt;.puz&lt;/i&gt; file, and &lt;b&gt;File &amp;gt; Open&lt;/b&gt; or opening the file from your file manager brings it back. Close the window in the middle of a game and it is there again, moves and all, the next time you start Tilvane.</source>
        <translation>&lt;b&gt;Datei &amp;gt; Speichern&lt;/b&gt; legt ein Spiel in einer &lt;i&gt;.puz&lt;/i&gt;-Datei ab; &lt;b&gt;Datei &amp;gt; Öffnen&lt;/b&gt; oder ein Doppelklick auf die Datei im Dateimanager holt es zurück. Schließen Sie das Fenster mitten im Spiel, ist es beim nächsten Start von Tilvane samt allen Zügen wieder da.</translation>
    </message>
    <message>
        <source>Settings are kept in &lt;i&gt;~/.config/tilvane/tilvane.conf&lt;/i&gt;, the game in play in &lt;i&gt;~/.local/state/tilvane/kept-game.puz&lt;/i&gt;, and the tables behind Best in &lt;i&gt;~/.cache/tilvane&lt;/i&gt;, which can be deleted at any time. The manual page, &lt;i&gt;man tilvane&lt;/i&gt;, tells the rest.</source>
        <translation>Die Einstellungen stehen in &lt;i&gt;~/.config/tilvane/tilvane.conf&lt;/i&gt;, das laufende Spiel in &lt;i&gt;~/.local/state/tilvane/kept-game.puz&lt;/i&gt; und die Tabellen für das Minimum in &lt;i&gt;~/.cache/tilvane&lt;/i&gt;; diese dürfen jederzeit gelöscht werden. Alles Weitere steht in der Handbuchseite &lt;i&gt;man tilvane&lt;/i&gt;.</translation>
    </message>
    <message>
        <source>Tilvane Help</source>
        <translation>Tilvane-Hilfe</translation>
    </message>
    <message>
        <source>Deal codes</source>
        <translation>Spielcodes</translation>
    </message>
    <message>
        <source>Every deal has a code, such as 4x4-K7Q2M9AB: the columns, x, the rows, a hyphen and 8 letters and digits. The same code deals the same board for everyone, on any computer and in any later version of Tilvane, since the board comes from the code by a fixed generator, the same in every version. &lt;b&gt;Edit &amp;gt; Copy Deal Code&lt;/b&gt; copies the code of the board in play; send it to a friend, who deals the same board with &lt;b&gt;File &amp;gt; Deal from Code&lt;/b&gt;, or by starting &lt;i&gt;tilvane --deal 4x4-K7Q2M9AB&lt;/i&gt;. A board opened from a file has no code.</source>
        <translation>Jedes Spiel hat einen Code, etwa 4x4-K7Q2M9AB: die Spalten, x, die Zeilen, ein Bindestrich und 8 Buchstaben und Ziffern. Derselbe Code teilt für alle dasselbe Brett aus, auf jedem Computer und in jeder späteren Version von Tilvane, denn das Brett entsteht aus dem Code durch einen festen Generator, der in jeder Version derselbe ist. &lt;b&gt;Bearbeiten &amp;gt; Spielcode kopieren&lt;/b&gt; kopiert den Code des laufenden Bretts; schicken Sie ihn einem Freund, der mit &lt;b&gt;Datei &amp;gt; Spiel aus Code&lt;/b&gt; oder mit dem Aufruf &lt;i&gt;tilvane --deal 4x4-K7Q2M9AB&lt;/i&gt; dasselbe Brett austeilt. Ein aus einer Datei geöffnetes Brett hat keinen Code.</translation>
    </message>
    <message>
        <source>Time and records</source>
        <translation>Zeit und Rekorde</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time&lt;/b&gt; starts with your first move, not with the deal, so you may look at a new board as long as you like, and stops on the move that solves it; the win box gives it to the thousandth of a second, with your speed in tiles a second and any record you set. A &lt;b&gt;*&lt;/b&gt; by the time marks a game that &lt;b&gt;AUTO&lt;/b&gt; or &lt;b&gt;Hint&lt;/b&gt; helped, that was restarted, or that was opened from a file or came back at the start: such a game counts in no record.</source>
        <translation>Die &lt;b&gt;Zeit&lt;/b&gt; läuft ab Ihrem ersten Zug, nicht ab dem Austeilen – Sie können ein neues Brett also in aller Ruhe ansehen – und hält mit dem Zug an, der es löst; die Meldung am Ende nennt sie auf die Tausendstelsekunde genau, dazu Ihr Tempo in Steinen pro Sekunde und jeden Rekord, den Sie aufgestellt haben. Ein &lt;b&gt;*&lt;/b&gt; neben der Zeit kennzeichnet ein Spiel, bei dem &lt;b&gt;AUTO&lt;/b&gt; oder &lt;b&gt;Tipp&lt;/b&gt; geholfen hat, das von vorn begonnen wurde oder das aus einer Datei geöffnet wurde oder beim Start zurückkam: Ein solches Spiel zählt für keinen Rekord.</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Statistics&lt;/b&gt; shows, for each size you have played, your best time and fewest moves, your best and current averages, all time and since Tilvane started, and plots of your last 100 solves.</source>
        <translation>&lt;b&gt;Datei &amp;gt; Statistik&lt;/b&gt; zeigt für jede Größe, die Sie gespielt haben, Ihre Bestzeit und die wenigsten Züge, Ihre besten und aktuellen Durchschnitte, insgesamt und seit dem Start von Tilvane, und Diagramme Ihrer letzten 100 gelösten Spiele.</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Strg+C</translation>
    </message>
    <message>
        <source>Copy the deal code of the board in play</source>
        <translation>Den Spielcode des laufenden Bretts kopieren</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Strg+T</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Every game that ends is kept in &lt;i&gt;~/.local/share/tilvane/games.sqlite&lt;/i&gt;, and your records come from it: the best time and the fewest moves for each size, and the average of your last 5, 12, 50 and 100 games, leaving out the best and worst of them. Games that &lt;b&gt;AUTO&lt;/b&gt;, &lt;b&gt;Hint&lt;/b&gt; or &lt;b&gt;Restart&lt;/b&gt; helped, and games left unfinished, are kept but count in no record.</source>
        <translation>Jedes Spiel, das endet, wird in &lt;i&gt;~/.local/share/tilvane/games.sqlite&lt;/i&gt; aufbewahrt, und daraus ergeben sich Ihre Rekorde: die Bestzeit und die wenigsten Züge für jede Größe sowie der Durchschnitt Ihrer letzten 5, 12, 50 und 100 Spiele ohne das beste und das schlechteste davon. Spiele, bei denen &lt;b&gt;AUTO&lt;/b&gt;, &lt;b&gt;Tipp&lt;/b&gt; oder &lt;b&gt;Von vorn&lt;/b&gt; geholfen hat, und nicht beendete Spiele werden aufbewahrt, zählen aber für keinen Rekord.</translation>
    </message>
    <message>
        <source>Games as a line of text</source>
        <translation>Spiele als Textzeile</translation>
    </message>
    <message>
        <source>A whole game can be shared as one line of text, as speed players write games: the board it started from, its rows separated by /, 0 for the empty cell, then the moves, then the time of each move in milliseconds from the first, such as &lt;i&gt;1 2 3/5 6 8/4 7 0 D R2 U L2 [0 412 980 1200 1311 1500]&lt;/i&gt;. Each move is the letter of the way its tile slides into the empty cell, as the &lt;b&gt;L&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;U&lt;/b&gt; and &lt;b&gt;D&lt;/b&gt; buttons name it: L slides the tile right of the empty cell left into it, and R2 is two R moves. A deal code may stand in place of the board, and the letters may run together, as in RRDLLU.</source>
        <translation>Ein ganzes Spiel lässt sich als eine einzige Textzeile weitergeben, so wie Speedsolver ihre Spiele notieren: das Brett, mit dem es begann, die Zeilen durch / getrennt und 0 für das leere Feld, dann die Züge, dann die Zeit jedes Zugs in Millisekunden ab dem ersten, etwa &lt;i&gt;1 2 3/5 6 8/4 7 0 D R2 U L2 [0 412 980 1200 1311 1500]&lt;/i&gt;. Jeder Zug ist der Buchstabe der Richtung, in die sein Stein ins leere Feld rutscht, nach den englischen Anfangsbuchstaben: L für links (left), R für rechts (right), U für oben (up) und D für unten (down) – auf den Knöpfen neben dem Brett also &lt;b&gt;L&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;O&lt;/b&gt; und &lt;b&gt;U&lt;/b&gt;. L schiebt den Stein rechts vom leeren Feld nach links hinein, und R2 steht für zwei Züge R. Statt des Bretts darf auch ein Spielcode stehen, und die Buchstaben dürfen ohne Leerzeichen aufeinanderfolgen, wie in RRDLLU.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edit &amp;gt; Copy Game&lt;/b&gt; copies the game in play as such a line, and &lt;b&gt;Edit &amp;gt; Paste Game&lt;/b&gt; opens the line on the clipboard as a new game, with its moves made, ready to be taken back with &lt;b&gt;Undo&lt;/b&gt;. A line that cannot be read is refused with the reason.</source>
        <translation type="vanished">&lt;b&gt;Bearbeiten &amp;gt; Spiel kopieren&lt;/b&gt; kopiert das laufende Spiel als eine solche Zeile, und &lt;b&gt;Bearbeiten &amp;gt; Spiel einfügen&lt;/b&gt; öffnet die Zeile aus der Zwischenablage als neues Spiel, mit allen Zügen ausgeführt, die sich mit &lt;b&gt;Rückgängig&lt;/b&gt; zurücknehmen lassen. Eine Zeile, die sich nicht lesen lässt, wird unter Angabe des Grundes abgewiesen.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Strg+Umschalt+C</translation>
    </message>
    <message>
        <source>Copy the game in play as a line of text</source>
        <translation>Das laufende Spiel als Textzeile kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Strg+Umschalt+V</translation>
    </message>
    <message>
        <source>Open the game on the clipboard</source>
        <translation>Das Spiel aus der Zwischenablage öffnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Replay Game…&lt;/b&gt; opens a saved game in a window of its own and plays it again, move by move: step with ← and →, jump with Home, End or the slider, and &lt;b&gt;Play&lt;/b&gt; (Space) at your own pace, when the game kept its times, or at ½× to 4×. On boards of up to 16 cells, &lt;b&gt;Review&lt;/b&gt; sets every move against the fewest possible and lists the slips, the moves that took the goal further away, each costing two moves; a click on one takes the replay there. On larger boards it plots a lower bound of the moves left.</source>
        <translation>&lt;b&gt;Datei &amp;gt; Spiel wiedergeben…&lt;/b&gt; öffnet ein gespeichertes Spiel in einem eigenen Fenster und spielt es Zug für Zug noch einmal ab: Mit ← und → gehen Sie schrittweise, mit Pos1, Ende oder dem Schieberegler springen Sie, und &lt;b&gt;Abspielen&lt;/b&gt; (Leertaste) spielt es in Ihrem eigenen Tempo ab, wenn das Spiel seine Zeiten aufbewahrt hat, oder mit ½× bis 4×. Auf Brettern bis 16 Felder misst &lt;b&gt;Analysieren&lt;/b&gt; jeden Zug an der kleinstmöglichen Zugzahl und listet die Fehlzüge auf, also die Züge, die vom Ziel weggeführt haben und jeweils zwei Züge kosten; ein Klick auf einen davon führt die Wiedergabe dorthin. Auf größeren Brettern zeichnet es eine untere Schranke der verbleibenden Züge.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Move &amp;gt; Controls&lt;/b&gt; holds three choices of how your hand moves tiles, each off at first and kept for the next start. &lt;b&gt;Slide Whole Lines&lt;/b&gt;: a click on any tile in the empty cell&apos;s row or column slides it, and every tile between it and the empty cell, a cell towards the empty cell in one motion. Each tile counts as a move, and &lt;b&gt;Undo&lt;/b&gt; takes them back one at a time.</source>
        <translation>&lt;b&gt;Zug &amp;gt; Steuerung&lt;/b&gt; bietet drei Möglichkeiten, wie Ihre Hand die Steine bewegt; jede ist anfangs aus und bleibt für den nächsten Start erhalten. &lt;b&gt;Ganze Reihen schieben&lt;/b&gt;: Ein Klick auf einen beliebigen Stein in der Zeile oder Spalte des leeren Felds schiebt ihn und jeden Stein zwischen ihm und dem leeren Feld in einer Bewegung um ein Feld auf das leere Feld zu. Jeder Stein zählt als ein Zug, und &lt;b&gt;Rückgängig&lt;/b&gt; nimmt sie einzeln zurück.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Move Tiles by Hovering&lt;/b&gt;: moving the pointer onto a tile in the empty cell&apos;s row or column moves it as a click would, a whole line with the choice above. Nothing moves while a menu or a box is open, while &lt;b&gt;AUTO&lt;/b&gt; plays, or while another window is in front.</source>
        <translation>&lt;b&gt;Steine durch Überfahren bewegen&lt;/b&gt;: Fährt der Mauszeiger auf einen Stein in der Zeile oder Spalte des leeren Felds, bewegt er sich wie bei einem Klick, mit der Wahl oben die ganze Reihe. Nichts bewegt sich, solange ein Menü oder eine Meldung offen ist, &lt;b&gt;AUTO&lt;/b&gt; spielt oder ein anderes Fenster vorn liegt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow Keys Move the Blank&lt;/b&gt;: an arrow key names the way the empty cell goes rather than the way the tile slides, so Left slides the tile on the empty cell&apos;s left to the right. The &lt;b&gt;L&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;U&lt;/b&gt; and &lt;b&gt;D&lt;/b&gt; buttons keep their meaning.</source>
        <translation>&lt;b&gt;Pfeiltasten bewegen das leere Feld&lt;/b&gt;: Eine Pfeiltaste nennt die Richtung, in die das leere Feld geht, nicht die, in die der Stein rutscht; die Taste nach links schiebt also den Stein links vom leeren Feld nach rechts. Die Knöpfe &lt;b&gt;L&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;O&lt;/b&gt; und &lt;b&gt;U&lt;/b&gt; behalten ihre Bedeutung.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edit &amp;gt; Copy Game&lt;/b&gt; copies the game in play as such a line, and &lt;b&gt;Edit &amp;gt; Paste Game&lt;/b&gt; opens the line on the clipboard: a board alone as a new game, a board with moves as a replay. A line that cannot be read is refused with the reason.</source>
        <translation>&lt;b&gt;Bearbeiten &amp;gt; Spiel kopieren&lt;/b&gt; kopiert das laufende Spiel als eine solche Zeile, und &lt;b&gt;Bearbeiten &amp;gt; Spiel einfügen&lt;/b&gt; öffnet die Zeile aus der Zwischenablage: ein Brett allein als neues Spiel, ein Brett mit Zügen als Wiedergabe. Eine Zeile, die sich nicht lesen lässt, wird unter Angabe des Grundes abgewiesen.</translation>
    </message>
    <message>
        <source>The win box&apos;s &lt;b&gt;Replay&lt;/b&gt; and &lt;b&gt;Review&lt;/b&gt; do the same for the game just won, and so does the list of games in &lt;b&gt;File &amp;gt; Statistics&lt;/b&gt; for any game kept.</source>
        <translation>&lt;b&gt;Wiedergeben&lt;/b&gt; und &lt;b&gt;Analysieren&lt;/b&gt; im Siegesfenster tun dasselbe für das eben gewonnene Spiel, und die Liste der Spiele in &lt;b&gt;Datei &amp;gt; Statistik&lt;/b&gt; für jedes gespeicherte Spiel.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>A soft sound goes with each slide, one for a whole line of tiles, and a short chord with a solved board. &lt;b&gt;View &amp;gt; Sound&lt;/b&gt; turns them off and on, and is remembered; starting &lt;i&gt;tilvane --mute&lt;/i&gt; plays without them this time only. Without a sound device the game plays on in silence.</source>
        <translation>Jedes Schieben begleitet ein leiser Klang, eine ganze Reihe von Steinen ein einziger, und ein gelöstes Brett ein kurzer Akkord. &lt;b&gt;Ansicht &amp;gt; Ton&lt;/b&gt; schaltet die Klänge aus und ein und bleibt gespeichert; ein Start mit &lt;i&gt;tilvane --mute&lt;/i&gt; spielt nur dieses eine Mal ohne sie. Ohne Audiogerät geht das Spiel lautlos weiter.</translation>
    </message>
    <message>
        <source>How the board looks</source>
        <translation>Wie das Brett aussieht</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Classic&lt;/b&gt; draws the board as it always was, and &lt;b&gt;View &amp;gt; Modern&lt;/b&gt; with rounded tiles after your desktop&apos;s light or dark colours. &lt;b&gt;View &amp;gt; Colours&lt;/b&gt; colours the tiles: &lt;b&gt;Plain&lt;/b&gt; leaves them alike, &lt;b&gt;By Row&lt;/b&gt; gives each row its own colour, and &lt;b&gt;Fringe&lt;/b&gt; colours them by the groups the computer solves them in: each row from the top but the last two, then the last two rows a column at a time from the left, then the last 2 × 2. A tile keeps its colour wherever it goes, so the colours show where each one belongs and what to solve next.</source>
        <translation>&lt;b&gt;Ansicht &amp;gt; Klassisch&lt;/b&gt; zeichnet das Brett, wie es immer war, und &lt;b&gt;Ansicht &amp;gt; Modern&lt;/b&gt; mit abgerundeten Steinen in den hellen oder dunklen Farben Ihres Desktops. &lt;b&gt;Ansicht &amp;gt; Farben&lt;/b&gt; färbt die Steine: &lt;b&gt;Einfarbig&lt;/b&gt; lässt sie gleich, &lt;b&gt;Nach Zeilen&lt;/b&gt; gibt jeder Zeile eine eigene Farbe, und &lt;b&gt;Rand&lt;/b&gt; färbt sie nach den Gruppen, in denen der Computer sie löst: jede Zeile von oben bis auf die letzten zwei, dann die letzten zwei Zeilen Spalte für Spalte von links, dann die letzten 2 × 2. Ein Stein behält seine Farbe, wohin er auch geht, so zeigen die Farben, wohin jeder gehört und was als Nächstes zu lösen ist.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Tiles&lt;/b&gt; puts a picture on the tiles in place of their numbers: &lt;b&gt;Picture&lt;/b&gt; shows the picture chosen last; &lt;b&gt;Harbour&lt;/b&gt;, &lt;b&gt;Hills&lt;/b&gt; and &lt;b&gt;Balloons&lt;/b&gt; are drawn by Tilvane itself; and &lt;b&gt;Choose Picture…&lt;/b&gt; takes one of your own, any image Tilvane can read, cut to the board&apos;s shape from its middle. With &lt;b&gt;Show Numbers&lt;/b&gt; checked, each tile keeps a small number in its corner. &lt;b&gt;Numbers&lt;/b&gt; gives the tiles their numbers back, as a picture that can no longer be read does by itself, with a word in the status bar.</source>
        <translation>&lt;b&gt;Ansicht &amp;gt; Steine&lt;/b&gt; legt ein Bild auf die Steine statt ihrer Zahlen: &lt;b&gt;Bild&lt;/b&gt; zeigt das zuletzt gewählte Bild; &lt;b&gt;Hafen&lt;/b&gt;, &lt;b&gt;Hügel&lt;/b&gt; und &lt;b&gt;Ballons&lt;/b&gt; zeichnet Tilvane selbst; und &lt;b&gt;Bild wählen…&lt;/b&gt; nimmt eines Ihrer eigenen, jedes Bild, das Tilvane lesen kann, aus seiner Mitte auf die Form des Bretts zugeschnitten. Ist &lt;b&gt;Zahlen zeigen&lt;/b&gt; abgehakt, behält jeder Stein eine kleine Zahl in seiner Ecke. &lt;b&gt;Zahlen&lt;/b&gt; gibt den Steinen ihre Zahlen zurück, wie es ein Bild, das nicht mehr gelesen werden kann, von selbst tut, mit einem Hinweis in der Statuszeile.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 — Tilvane</source>
        <translation>%1 — Tilvane</translation>
    </message>
    <message>
        <source>Your game cannot be kept for the next start: its folder cannot be written.</source>
        <translation>Ihr Spiel kann nicht für den nächsten Start aufbewahrt werden: Sein Ordner ist nicht beschreibbar.</translation>
    </message>
</context>
<context>
    <name>PlayControls</name>
    <message>
        <source>AUTO</source>
        <extracomment>The button that hands the board to the computer. Short, in capitals.</extracomment>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>MANUAL</source>
        <extracomment>The button that takes the board back from the computer. Short, in capitals.</extracomment>
        <translation>MANUELL</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Züge:</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>One letter on a small button: slides the tile beside the empty cell left.</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>One letter on a small button: slides the tile beside the empty cell right.</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>U</source>
        <extracomment>One letter on a small button: slides the tile beside the empty cell up.</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>One letter on a small button: slides the tile beside the empty cell down.</extracomment>
        <translation>U</translation>
    </message>
    <message>
        <source>Best:</source>
        <extracomment>Caption of the fewest moves that solve the board, beside the move count.</extracomment>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>The fewest moves that solve this board as it was dealt or opened</source>
        <translation>Die wenigsten Züge, die dieses Brett lösen, so wie es ausgeteilt oder geöffnet wurde</translation>
    </message>
    <message>
        <source>WORKING!</source>
        <extracomment>Shown in large capitals while the computer works out its moves.</extracomment>
        <translation>RECHNE!</translation>
    </message>
    <message>
        <source>%1 X %2</source>
        <extracomment>The board size caption over the board, columns by rows: &quot;4 X 4&quot;. &quot;X&quot; stands for &quot;by&quot;.</extracomment>
        <translation>%1 X %2</translation>
    </message>
    <message>
        <source>No moves can solve this board.</source>
        <translation>Dieses Brett lässt sich mit keinem Zug lösen.</translation>
    </message>
    <message>
        <source>Manual play: stop the computer</source>
        <translation>Selbst spielen: den Computer anhalten</translation>
    </message>
    <message>
        <source>Auto-play: let the computer finish</source>
        <translation>Automatik: den Computer zu Ende spielen lassen</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Slides the tile beside the empty cell into it</source>
        <translation>Schiebt den Stein neben dem leeren Feld hinein</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Brettgröße</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Züge: %1</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Minimum: %1</translation>
    </message>
    <message>
        <source>Working out the moves</source>
        <translation>Der Computer rechnet</translation>
    </message>
    <message>
        <source>Best: being worked out</source>
        <translation>Minimum: wird berechnet</translation>
    </message>
    <message>
        <source>Best: no moves can solve this board</source>
        <translation>Minimum: Kein Zug löst dieses Brett</translation>
    </message>
    <message>
        <source>Best: not known</source>
        <translation>Minimum: unbekannt</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Caption of the play clock&apos;s time, which starts at the first move and stops at the solve.</extracomment>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The play clock&apos;s name for a screen reader, which reads the time after it.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Assisted</source>
        <extracomment>A screen reader&apos;s name for the &quot;*&quot; by the time.</extracomment>
        <translation>Mit Hilfe gespielt</translation>
    </message>
    <message>
        <source>Assisted: AUTO or Hint moved, or the game was restarted or opened</source>
        <translation>Mit Hilfe gespielt: AUTO oder Tipp hat gezogen, oder das Spiel wurde von vorn begonnen oder geöffnet</translation>
    </message>
</context>
<context>
    <name>PlayerMessages</name>
    <message>
        <source>The system reports “%1”.</source>
        <translation>Das System meldet „%1“.</translation>
    </message>
    <message>
        <source>There is no file of that name.</source>
        <translation>Eine Datei dieses Namens gibt es nicht.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Das ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Sie haben keine Berechtigung, sie zu lesen.</translation>
    </message>
    <message>
        <source>It is not a Tilvane game.</source>
        <translation>Das ist kein Tilvane-Spiel.</translation>
    </message>
    <message>
        <source>The saved game is damaged: the file is empty.</source>
        <translation>Der Spielstand ist beschädigt: Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The saved game is damaged: the file is cut short.</source>
        <translation>Der Spielstand ist beschädigt: Die Datei bricht mittendrin ab.</translation>
    </message>
    <message>
        <source>The saved game is damaged: its tiles are not each there once.</source>
        <translation>Der Spielstand ist beschädigt: Nicht jeder Stein kommt genau einmal vor.</translation>
    </message>
    <message>
        <source>The saved game is damaged: its move count is above 32767.</source>
        <translation>Der Spielstand ist beschädigt: Die Zugzahl liegt über 32767.</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Den Ordner %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>That is the name of a folder.</source>
        <translation>So heißt bereits ein Ordner.</translation>
    </message>
    <message>
        <source>You do not have permission to save there.</source>
        <translation>Sie haben keine Berechtigung, dort zu speichern.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>ALERT</source>
        <extracomment>The title of a box that tells of an error; one word, in capitals.</extracomment>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>Error reading %1.
%2</source>
        <translation>Fehler beim Lesen von %1.
%2</translation>
    </message>
    <message>
        <source>Error saving %1.
%2</source>
        <translation>Fehler beim Speichern von %1.
%2</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Wiedergeben</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>A&amp;nalysieren</translation>
    </message>
</context>
<context>
    <name>RecordTexts</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>ReplayBoard</name>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This game has no moves to replay.</source>
        <translation>Dieses Spiel hat keine Züge zum Wiedergeben.</translation>
    </message>
    <message>
        <source>½×</source>
        <translation>½×</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message numerus="yes">
        <source>%n move</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n Zug</numerusform>
            <numerusform>%n Züge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the fewest possible was at least %2.</source>
        <translation>%1; das Minimum lag bei mindestens %2.</translation>
    </message>
    <message>
        <source>%1; the fewest possible was %2; no slips.</source>
        <translation>%1; das Minimum lag bei %2; keine Fehlzüge.</translation>
    </message>
    <message numerus="yes">
        <source>%n slip costs</source>
        <translation>
            <numerusform>%n Fehlzug kostet</numerusform>
            <numerusform>%n Fehlzüge kosten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slips cost</source>
        <translation>
            <numerusform>%n Fehlzug kostet</numerusform>
            <numerusform>%n Fehlzüge kosten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the fewest possible was %2; %3 %4.</source>
        <translation type="vanished">%1; das Minimum lag bei %2; %3 %4.</translation>
    </message>
    <message>
        <source>Move %1: %2, after the board was solved, cost %3</source>
        <translation>Zug %1: %2, bei schon gelöstem Brett, kostet %3</translation>
    </message>
    <message>
        <source>Move %1: %2, better %3, cost %4</source>
        <translation>Zug %1: %2, besser %3, kostet %4</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: its start board is not one the game can solve.</source>
        <translation>Dieses Spiel lässt sich nicht analysieren: Sein Ausgangsbrett ist keines, das sich lösen lässt.</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: move %1 has no tile to slide.</source>
        <translation>Dieses Spiel lässt sich nicht analysieren: Zug %1 hat keinen Stein zum Schieben.</translation>
    </message>
    <message>
        <source>Replay Game</source>
        <translation>Spiel wiedergeben</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>|◀</source>
        <translation>|◀</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>◀</source>
        <translation>◀</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Einen Zug zurück</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Einen Zug vor</translation>
    </message>
    <message>
        <source>▶|</source>
        <translation>▶|</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Player&apos;s pace</source>
        <translation>Tempo des Spielers</translation>
    </message>
    <message>
        <source>Sp&amp;eed:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analysieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Positions reviewed</source>
        <translation>Analysierte Stellungen</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Fehlzüge</translation>
    </message>
    <message>
        <source>Moves left</source>
        <translation>Verbleibende Züge</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>Zug %1 von %2</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reviewing…</source>
        <translation>Analyse läuft…</translation>
    </message>
    <message>
        <source>The review was cancelled.</source>
        <translation>Die Analyse wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Fewest left</source>
        <translation>Verbleibendes Minimum</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>Untere Schranke</translation>
    </message>
    <message>
        <source>%1, and %2 more at the fewest to finish</source>
        <translation>%1, und mindestens %2 weitere bis zum Ziel</translation>
    </message>
    <message>
        <source>%1; the fewest possible was %2; %3 %4 (each slip costs 2: one move away from the goal and one back).</source>
        <extracomment>Each slip takes the goal a move further away, and another move brings it back.</extracomment>
        <translation>%1; das Minimum lag bei %2; %3 %4 (jeder Fehlzug kostet 2: einen Zug weg vom Ziel und einen zurück).</translation>
    </message>
</context>
<context>
    <name>SolvePlot</name>
    <message>
        <source>No solves to show yet.</source>
        <translation>Noch keine gelösten Spiele.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Choose a board from the Type menu.</source>
        <translation>Wählen Sie im Menü Spielfeld ein Brett.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Export Games</source>
        <translation>Spiele exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n solved</source>
        <translation>
            <numerusform>%n gelöst</numerusform>
            <numerusform>%n gelöst</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assisted</source>
        <translation>
            <numerusform>%n mit Hilfe</numerusform>
            <numerusform>%n mit Hilfe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <translation>
            <numerusform>%n abgebrochen</numerusform>
            <numerusform>%n abgebrochen</numerusform>
        </translation>
    </message>
    <message>
        <source>Best speed: %1 tiles a second.</source>
        <translation>Bestes Tempo: %1 Steine pro Sekunde.</translation>
    </message>
    <message>
        <source>No solves to show yet.</source>
        <translation>Noch keine gelösten Spiele.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the last %n solves, from %2 to %3; the latest %4.</source>
        <translation>
            <numerusform>%1 aus %n gelöstem Spiel: von %2 bis %3, zuletzt %4.</numerusform>
            <numerusform>%1 aus den letzten %n gelösten Spielen: von %2 bis %3, zuletzt %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Board size:</source>
        <translation>&amp;Brettgröße:</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Assisted and abandoned games are left out of the plots and the averages.</source>
        <translation>Spiele mit Hilfe und abgebrochene Spiele zählen in den Diagrammen und Durchschnitten nicht mit.</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>The games could not be exported: %1</source>
        <translation>Die Spiele konnten nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>Board in play: %1</source>
        <translation>Laufendes Brett: %1</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>Time, all time</source>
        <translation>Zeit, insgesamt</translation>
    </message>
    <message>
        <source>Moves, all time</source>
        <translation>Züge, insgesamt</translation>
    </message>
    <message>
        <source>Time, this session</source>
        <translation>Zeit, diese Sitzung</translation>
    </message>
    <message>
        <source>Moves, this session</source>
        <translation>Züge, diese Sitzung</translation>
    </message>
    <message>
        <source>Best single</source>
        <translation>Bestes Einzelspiel</translation>
    </message>
    <message>
        <source>Best average of %1</source>
        <translation>Bester Durchschnitt aus %1</translation>
    </message>
    <message>
        <source>Current average of %1</source>
        <translation>Aktueller Durchschnitt aus %1</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Durchschnitt aus %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Replay Game</source>
        <translation>Spiel wiedergeben</translation>
    </message>
    <message>
        <source>This game cannot be read back: your games database is not open.</source>
        <translation>Dieses Spiel kann nicht gelesen werden: Ihre Spieldatenbank ist nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>TileFaces</name>
    <message>
        <source>The picture %1 cannot be read: the tiles show their numbers.</source>
        <extracomment>In the status bar, when the picture chosen for the tiles is missing or is no picture.</extracomment>
        <translation>Das Bild %1 kann nicht gelesen werden: Die Steine zeigen ihre Zahlen.</translation>
    </message>
</context>
<context>
    <name>WinDetails</name>
    <message>
        <source>Solved in one move.</source>
        <translation>Mit einem Zug gelöst.</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Mit %n Zug gelöst.</numerusform>
            <numerusform>Mit %n Zügen gelöst.</numerusform>
        </translation>
    </message>
    <message>
        <source>That is the fewest possible.</source>
        <translation>Weniger geht nicht.</translation>
    </message>
    <message>
        <source>The fewest possible is %1.</source>
        <translation>Das Minimum liegt bei %1 Zügen.</translation>
    </message>
    <message>
        <source>The computer made one move.</source>
        <translation>Der Computer hat einen Zug gemacht.</translation>
    </message>
    <message numerus="yes">
        <source>The computer made %n moves.</source>
        <translation>
            <numerusform>Der Computer hat %n Zug gemacht.</numerusform>
            <numerusform>Der Computer hat %n Züge gemacht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in one move, a hint.</source>
        <translation>Mit einem Zug gelöst, und der war ein Tipp.</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves, the last of them a hint.</source>
        <translation>
            <numerusform>Mit %n Zug gelöst, dem letzten als Tipp.</numerusform>
            <numerusform>Mit %n Zügen gelöst, der letzte davon ein Tipp.</numerusform>
        </translation>
    </message>
</context>
</TS>
