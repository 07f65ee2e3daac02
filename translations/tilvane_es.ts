<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Tilvane sliding-tile puzzle</source>
        <translation>Tilvane, puzle deslizante</translation>
    </message>
    <message>
        <source>By the Tilvane team</source>
        <translation>Del equipo de Tilvane</translation>
    </message>
    <message>
        <source>with Qt 6,</source>
        <extracomment>The credits read as one sentence over three lines: &quot;with Qt 6, / C++20 and / CMake&quot;.</extracomment>
        <translation>con Qt 6,</translation>
    </message>
    <message>
        <source>C++20 and</source>
        <translation>C++20 y</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>Ficha %1, fila %2, columna %3</translation>
    </message>
</context>
<context>
    <name>CopyRoleWords</name>
    <message>
        <source>Tilvane is already running but does not answer. Close it, or wait a moment and try again.</source>
        <translation>Tilvane ya se está ejecutando pero no responde. Ciérrelo, o espere un momento y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Tilvane cannot tell whether another copy of it is running. If one is, the game that copy keeps for its next start may replace the one this copy keeps.</source>
        <translation>Tilvane no puede saber si hay otra copia en ejecución. Si la hay, la partida que esa copia guarda para su próximo inicio puede sustituir a la que guarda esta.</translation>
    </message>
</context>
<context>
    <name>CustomSizeWindow</name>
    <message>
        <source>Custom</source>
        <translation>A medida</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <extracomment>Above the list of how many columns the Custom board has.</extracomment>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Rows</source>
        <extracomment>Above the list of how many rows the Custom board has.</extracomment>
        <translation>&amp;Filas</translation>
    </message>
    <message>
        <source>GO</source>
        <extracomment>The button that lays out the chosen board; short, in capitals.</extracomment>
        <translation>IR</translation>
    </message>
</context>
<context>
    <name>DealCodeWords</name>
    <message>
        <source>Deal from Code</source>
        <translation>Partida desde código</translation>
    </message>
    <message>
        <source>Deal code, such as 4x4-K7Q2M9AB:</source>
        <extracomment>The label over the field of File &gt; Deal from Code…; 4x4-K7Q2M9AB is an example of a code.</extracomment>
        <translation>Código de partida, por ejemplo 4x4-K7Q2M9AB:</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Código de partida</translation>
    </message>
    <message>
        <source>This is not a deal code. A deal code looks like 4x4-K7Q2M9AB: the columns, x, the rows, a hyphen and 8 letters or digits.</source>
        <translation>Esto no es un código de partida. Un código de partida tiene la forma 4x4-K7Q2M9AB: las columnas, x, las filas, un guion y 8 letras o cifras.</translation>
    </message>
    <message>
        <source>A board of %1 × %2 cannot be dealt: the columns and the rows go from 3 to 10.</source>
        <extracomment>%1 and %2 are the columns and rows the code asks for.</extracomment>
        <translation>No se puede repartir un tablero de %1 × %2: las columnas y las filas van de 3 a 10.</translation>
    </message>
    <message>
        <source>A deal code has no spaces inside it.</source>
        <translation>Un código de partida no lleva espacios.</translation>
    </message>
    <message>
        <source>“%1” has no place in a deal code, which uses the digits and the letters A to Z but I, L, O and U.</source>
        <translation>«%1» no puede aparecer en un código de partida, que usa las cifras y las letras de la A a la Z salvo I, L, O y U.</translation>
    </message>
    <message numerus="yes">
        <source>A deal code has 8 letters or digits after the hyphen; this one has %n.</source>
        <translation>
            <numerusform>Un código de partida tiene 8 letras o cifras después del guion; este tiene %n.</numerusform>
            <numerusform>Un código de partida tiene 8 letras o cifras después del guion; este tiene %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>e&amp;Xit</source>
        <extracomment>The access key X matches the Ctrl+X shortcut; keep it if the word allows.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Jugada</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>Short Solutions</source>
        <translation>Soluciones cortas</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Tablero</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>A medida</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A board size in the Type menu: columns × rows.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Tilvane &amp;Help</source>
        <translation>&amp;Ayuda de Tilvane</translation>
    </message>
    <message>
        <source>&amp;About Tilvane</source>
        <translation>A&amp;cerca de Tilvane</translation>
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
        <translation>V&amp;ista</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <extracomment>A look of the board: the window as it always was.</extracomment>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <extracomment>A look of the board: rounded tiles after the desktop&apos;s light or dark colours.</extracomment>
        <translation>&amp;Moderno</translation>
    </message>
    <message>
        <source>Deal from &amp;Code…</source>
        <extracomment>File menu: asks for a deal code, such as 4x4-K7Q2M9AB, and deals its board.</extracomment>
        <translation>&amp;Partida desde código…</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tadísticas</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Code</source>
        <translation>&amp;Copiar código de partida</translation>
    </message>
    <message>
        <source>Copy &amp;Game</source>
        <extracomment>Edit menu: puts the game in play on the clipboard as one line of text.</extracomment>
        <translation>Copiar &amp;partida</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <extracomment>Edit menu: opens the game written as one line of text on the clipboard.</extracomment>
        <translation>Pe&amp;gar partida</translation>
    </message>
    <message>
        <source>Re&amp;play Game…</source>
        <translation>R&amp;eproducir partida…</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>Move menu: a submenu of how clicks, the pointer and the arrow keys move tiles.</extracomment>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Slide Whole Lines</source>
        <extracomment>Controls: a click slides every tile between the empty cell and the tile clicked.</extracomment>
        <translation>Deslizar líneas enteras</translation>
    </message>
    <message>
        <source>Move Tiles by Hovering</source>
        <extracomment>Controls: the pointer entering a tile moves it, as a click would.</extracomment>
        <translation>Mover fichas al pasar el puntero</translation>
    </message>
    <message>
        <source>Arrow Keys Move the Blank</source>
        <extracomment>Controls: an arrow key names the way the empty cell moves, not the way the tile slides.</extracomment>
        <translation>Las flechas mueven la casilla vacía</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>View menu: the sounds of the tiles sliding and of a solved board, on or off.</extracomment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>View menu: how the tiles are coloured.</extracomment>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Plain</source>
        <extracomment>View &gt; Colours: every tile alike, as always.</extracomment>
        <translation>Lisos</translation>
    </message>
    <message>
        <source>By Row</source>
        <extracomment>View &gt; Colours: the tiles of each row in a colour of their own.</extracomment>
        <translation>Por filas</translation>
    </message>
    <message>
        <source>Fringe</source>
        <extracomment>View &gt; Colours: the tiles in the groups the computer solves them in: the rows from the top, then the last two rows column by column, then the last 2 x 2.</extracomment>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Tiles</source>
        <extracomment>View menu: what the tiles show, numbers or a picture.</extracomment>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Numbers</source>
        <extracomment>View &gt; Tiles: the tiles show their numbers.</extracomment>
        <translation>Números</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>View &gt; Tiles: the tiles show the pieces of a picture.</extracomment>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Harbour</source>
        <extracomment>View &gt; Tiles: a picture built into the game: a harbour at dusk, a lighthouse and a boat.</extracomment>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Hills</source>
        <extracomment>View &gt; Tiles: a picture built into the game: green hills, a house and a tree.</extracomment>
        <translation>Colinas</translation>
    </message>
    <message>
        <source>Balloons</source>
        <extracomment>View &gt; Tiles: a picture built into the game: hot-air balloons at dawn.</extracomment>
        <translation>Globos</translation>
    </message>
    <message>
        <source>Choose Picture…</source>
        <extracomment>View &gt; Tiles: opens the file dialog to choose a picture of the player&apos;s own.</extracomment>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>Show Numbers</source>
        <extracomment>View &gt; Tiles: small numbers in a corner of a picture&apos;s tiles.</extracomment>
        <translation>Mostrar números</translation>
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
        <translation>Partidas de Tilvane (*.puz)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>The file dialog&apos;s type for pictures; %1 is the names&apos; endings, such as *.png *.jpg.</extracomment>
        <translation>Imágenes (%1)</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game exists. Overwrite?</source>
        <translation>Ya existe esa partida guardada. ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
</context>
<context>
    <name>GameLineWords</name>
    <message>
        <source>The blank, 0, stands more than once on the board.</source>
        <translation>La casilla vacía, 0, aparece más de una vez en el tablero.</translation>
    </message>
    <message>
        <source>Tile %1 stands more than once on the board.</source>
        <translation>La ficha %1 aparece más de una vez en el tablero.</translation>
    </message>
    <message>
        <source>The blank, 0, is missing from the board.</source>
        <translation>Falta en el tablero la casilla vacía, 0.</translation>
    </message>
    <message>
        <source>Tile %1 is missing from the board.</source>
        <translation>Falta en el tablero la ficha %1.</translation>
    </message>
    <message>
        <source>“%1” at character %2 is no move: the moves are the letters L, R, U and D, with a count when one repeats, such as R3.</source>
        <extracomment>%1 is what the player wrote, %2 where it stands in the line, counted in characters from 1.</extracomment>
        <translation>«%1», en el carácter %2, no es una jugada: las jugadas son las letras L, R, U y D, con un número cuando una se repite, por ejemplo R3.</translation>
    </message>
    <message>
        <source>The count at character %1 is out of range: a move repeats 1 to 32767 times.</source>
        <translation>El número del carácter %1 está fuera de rango: una jugada se repite de 1 a 32767 veces.</translation>
    </message>
    <message>
        <source>A game keeps at most 32767 moves, and this one has more.</source>
        <translation>Una partida tiene como máximo 32767 jugadas, y esta tiene más.</translation>
    </message>
    <message>
        <source>Move %1, %2, slides no tile: the blank is at that edge of the board.</source>
        <extracomment>%2 is the move&apos;s letter as the line writes it: L, R, U or D, the English initials of the ways.</extracomment>
        <translation>La jugada %1, %2, no desliza ninguna ficha: la casilla vacía está en ese borde del tablero.</translation>
    </message>
    <message>
        <source>Character %1 is no part of a time: the times are whole milliseconds, such as [0 412 980].</source>
        <translation>El carácter %1 no forma parte de ningún tiempo: los tiempos son milisegundos enteros, por ejemplo [0 412 980].</translation>
    </message>
    <message>
        <source>The times have no closing bracket, ].</source>
        <translation>A los tiempos les falta el corchete de cierre, ].</translation>
    </message>
    <message>
        <source>The times do not match the moves: each move has one time.</source>
        <translation>Los tiempos no se corresponden con las jugadas: cada jugada tiene un tiempo.</translation>
    </message>
    <message>
        <source>The time of move %1 is before the time of the move before it.</source>
        <translation>El tiempo de la jugada %1 es anterior al de la jugada que la precede.</translation>
    </message>
    <message>
        <source>“%1” at character %2 comes after the times, which end a game.</source>
        <translation>«%1», en el carácter %2, va después de los tiempos, que cierran una partida.</translation>
    </message>
    <message>
        <source>This is not a game. A game begins with its board, such as 1 2 3/4 5 6/7 8 0 with 0 for the blank, or with its deal code, such as 4x4-K7Q2M9AB.</source>
        <translation>Esto no es una partida. Una partida empieza por su tablero, por ejemplo 1 2 3/4 5 6/7 8 0 con 0 para la casilla vacía, o por su código de partida, por ejemplo 4x4-K7Q2M9AB.</translation>
    </message>
    <message>
        <source>The board is not a rectangle: row %1 is not as long as the first.</source>
        <translation>El tablero no es un rectángulo: la fila %1 no es tan larga como la primera.</translation>
    </message>
    <message>
        <source>A board of %1 × %2 cannot be played: the columns and the rows go from 3 to 10.</source>
        <extracomment>%1 and %2 are the columns and rows of the board as written.</extracomment>
        <translation>No se puede jugar un tablero de %1 × %2: las columnas y las filas van de 3 a 10.</translation>
    </message>
    <message>
        <source>This board cannot be solved: no moves put its tiles in order.</source>
        <translation>Este tablero no tiene solución: ninguna serie de jugadas pone sus fichas en orden.</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Completed</source>
        <extracomment>The message of the box at the end of auto-play and of a win.</extracomment>
        <translation>¡Resuelto!</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Juego automático</translation>
    </message>
    <message>
        <source>This board cannot be solved: two of its tiles are swapped, compared with a board that can be.</source>
        <translation>Este tablero no tiene solución: respecto a uno que sí la tiene, dos de sus fichas están intercambiadas.</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Enhorabuena</translation>
    </message>
</context>
<context>
    <name>GameRecorder</name>
    <message>
        <source>New best time for %1: %2</source>
        <translation>Nuevo mejor tiempo en %1: %2</translation>
    </message>
    <message>
        <source>New fewest moves for %1: %2</source>
        <translation>Menos jugadas que nunca en %1: %2</translation>
    </message>
    <message>
        <source>New best speed for %1: %2 tiles a second</source>
        <translation>Nueva mejor velocidad en %1: %2 fichas por segundo</translation>
    </message>
    <message>
        <source>New best average of %1: %2</source>
        <translation>Nueva mejor media de %1: %2</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Speed: %1 tiles a second</source>
        <translation>Velocidad: %1 fichas por segundo</translation>
    </message>
    <message>
        <source>Assisted: this game counts for no record.</source>
        <translation>Partida asistida: no cuenta para ningún récord.</translation>
    </message>
    <message>
        <source>Deal code: %1</source>
        <translation>Código de partida: %1</translation>
    </message>
    <message numerus="yes">
        <source>Mean of this session&apos;s %n solves: %1</source>
        <translation>
            <numerusform>Media de %n partida resuelta en esta sesión: %1</numerusform>
            <numerusform>Media de las %n partidas resueltas en esta sesión: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GamesKeeper</name>
    <message>
        <source>The games database is not open.</source>
        <translation>La base de datos de partidas no está abierta.</translation>
    </message>
    <message>
        <source>A finished game could not be written to your games database.</source>
        <translation>No se pudo escribir una partida terminada en su base de datos de partidas.</translation>
    </message>
    <message>
        <source>Your games cannot be kept: the games database cannot be loaded.</source>
        <translation>Sus partidas no se pueden conservar: no se puede cargar la base de datos de partidas.</translation>
    </message>
    <message>
        <source>Your games database was damaged. It was kept as %1, and a new one was started.</source>
        <translation>Su base de datos de partidas estaba dañada. Se ha conservado como %1 y se ha creado una nueva.</translation>
    </message>
    <message>
        <source>Your games database is from a newer Tilvane and was left as it is: this run&apos;s games are not kept.</source>
        <translation>Su base de datos de partidas es de un Tilvane más reciente y se ha dejado como estaba: las partidas de esta sesión no se conservan.</translation>
    </message>
    <message>
        <source>Your games cannot be kept: %1 is not a file.</source>
        <translation>Sus partidas no se pueden conservar: %1 no es un archivo.</translation>
    </message>
    <message>
        <source>Your games cannot be kept: %1 cannot be written.</source>
        <translation>Sus partidas no se pueden conservar: no se puede escribir en %1.</translation>
    </message>
</context>
<context>
    <name>GamesList</name>
    <message>
        <source>Abandoned</source>
        <translation>Abandonada</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Asistida</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resuelta</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>A&amp;nalizar</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The puzzle</source>
        <translation>El puzle</translation>
    </message>
    <message>
        <source>Choose a board from the &lt;b&gt;Type&lt;/b&gt; menu: a square of 3 to 10 tiles a side, or under &lt;b&gt;Custom&lt;/b&gt; any mix of 3 to 10 columns and rows. Slide the tiles back into order, 1, 2, 3 and on, row by row from the top left, with the empty cell at the bottom right. Every deal can be solved.</source>
        <translation>Elija un tablero en el menú &lt;b&gt;Tablero&lt;/b&gt;: un cuadrado de 3 a 10 fichas de lado o, en &lt;b&gt;A medida&lt;/b&gt;, cualquier combinación de 3 a 10 columnas y filas. Deslice las fichas hasta devolverlas a su orden, 1, 2, 3 y así sucesivamente, fila a fila desde la esquina superior izquierda, con la casilla vacía abajo a la derecha. Todas las partidas tienen solución.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Click a tile in the empty cell&apos;s row or column to move the empty cell a step towards it. The &lt;b&gt;L&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;U&lt;/b&gt; and &lt;b&gt;D&lt;/b&gt; buttons, and the arrow keys, slide the tile beside the empty cell left, right, up or down into it. The window counts your moves.</source>
        <translation>Haga clic en una ficha de la fila o la columna de la casilla vacía para acercar la casilla vacía un paso hacia ella. Los botones &lt;b&gt;I&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt; y &lt;b&gt;B&lt;/b&gt; y las teclas de flecha deslizan hacia la casilla vacía la ficha de al lado: a la izquierda, a la derecha, hacia arriba o hacia abajo. La ventana cuenta sus jugadas.</translation>
    </message>
    <message>
        <source>&lt;b&gt;AUTO&lt;/b&gt; lets the computer finish the board, one move at a time; &lt;b&gt;MANUAL&lt;/b&gt; hands it back. &lt;b&gt;Hint&lt;/b&gt; makes the one move the computer would make next. &lt;b&gt;Undo&lt;/b&gt; and &lt;b&gt;Redo&lt;/b&gt; take moves back and make them again, and &lt;b&gt;File &amp;gt; Restart&lt;/b&gt; goes back to the board as it was dealt or opened.</source>
        <translation>&lt;b&gt;AUTO&lt;/b&gt; deja que el ordenador termine el tablero, jugada a jugada; &lt;b&gt;MANUAL&lt;/b&gt; le devuelve el control. &lt;b&gt;Pista&lt;/b&gt; hace la jugada que el ordenador haría a continuación. &lt;b&gt;Deshacer&lt;/b&gt; y &lt;b&gt;Rehacer&lt;/b&gt; retiran jugadas y las vuelven a hacer, y &lt;b&gt;Archivo &amp;gt; Reiniciar&lt;/b&gt; devuelve el tablero a como estaba al repartirlo o abrirlo.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Move &amp;gt; Short Solutions&lt;/b&gt; checked, the computer follows a short plan: the fewest moves on boards of up to 16 cells, and a plan worked out in stages on larger ones. While it thinks, the window says WORKING!</source>
        <translation>Con &lt;b&gt;Jugada &amp;gt; Soluciones cortas&lt;/b&gt; marcado, el ordenador sigue un plan corto: el mínimo de jugadas en tableros de hasta 16 casillas y un plan elaborado por etapas en los mayores. Mientras piensa, la ventana muestra ¡ESPERE!</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>On boards of up to 16 cells, &lt;b&gt;Best&lt;/b&gt; beside the move count is the fewest moves that solve the board as it was dealt or opened: the number to beat. It shows “...” while it is being worked out.</source>
        <translation>En tableros de hasta 16 casillas, &lt;b&gt;Mín.&lt;/b&gt;, junto al contador de jugadas, es el menor número de jugadas que resuelve el tablero tal como se repartió o se abrió: la cifra que hay que batir. Muestra «...» mientras se calcula.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Slide a tile into the empty cell</source>
        <translation>Deslizar una ficha a la casilla vacía</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>A new deal of the size in play</source>
        <translation>Una partida nueva del mismo tamaño</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Ctrl+Mayús+Z, Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Esta ayuda</translation>
    </message>
    <message>
        <source>Ctrl+X, Ctrl+Q</source>
        <translation>Ctrl+X, Ctrl+Q</translation>
    </message>
    <message>
        <source>Exit, from any of the game&apos;s windows</source>
        <translation>Salir, desde cualquier ventana del juego</translation>
    </message>
    <message>
        <source>Alt and a menu&apos;s underlined letter open the menu; in a menu, the underlined letter or digit chooses the item.</source>
        <translation>Alt y la letra subrayada de un menú abren ese menú; dentro de un menú, la letra o la cifra subrayada elige la opción.</translation>
    </message>
    <message>
        <source>Your games and settings</source>
        <translation>Sus partidas y preferencias</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Save&lt;/b&gt; keeps a game in a &lt;i&gt;.puz&lt;/i&gt; file, and &lt;b&gt;File &amp;gt; Open&lt;/b&gt; or opening the file from your file manager brings it back. Close the window in the middle of a game and it is there again, moves and all, the next time you start Tilvane.</source>
        <translation>&lt;b&gt;Archivo &amp;gt; Guardar&lt;/b&gt; guarda una partida en un archivo &lt;i&gt;.puz&lt;/i&gt;, y &lt;b&gt;Archivo &amp;gt; Abrir&lt;/b&gt;, o abrir el archivo desde su gestor de archivos, la recupera. Si cierra la ventana a mitad de partida, la próxima vez que abra Tilvane la encontrará tal como estaba, jugadas incluidas.</translation>
    </message>
    <message>
        <source>Settings are kept in &lt;i&gt;~/.config/tilvane/tilvane.conf&lt;/i&gt;, the game in play in &lt;i&gt;~/.local/state/tilvane/kept-game.puz&lt;/i&gt;, and the tables behind Best in &lt;i&gt;~/.cache/tilvane&lt;/i&gt;, which can be deleted at any time. The manual page, &lt;i&gt;man tilvane&lt;/i&gt;, tells the rest.</source>
        <translation>Las preferencias se guardan en &lt;i&gt;~/.config/tilvane/tilvane.conf&lt;/i&gt;, la partida en curso en &lt;i&gt;~/.local/state/tilvane/kept-game.puz&lt;/i&gt; y las tablas del mínimo en &lt;i&gt;~/.cache/tilvane&lt;/i&gt;, que se pueden borrar en cualquier momento. La página de manual, &lt;i&gt;man tilvane&lt;/i&gt;, cuenta el resto.</translation>
    </message>
    <message>
        <source>Tilvane Help</source>
        <translation>Ayuda de Tilvane</translation>
    </message>
    <message>
        <source>Deal codes</source>
        <translation>Códigos de partida</translation>
    </message>
    <message>
        <source>Every deal has a code, such as 4x4-K7Q2M9AB: the columns, x, the rows, a hyphen and 8 letters and digits. The same code deals the same board for everyone, on any computer and in any later version of Tilvane, since the board comes from the code by a fixed generator, the same in every version. &lt;b&gt;Edit &amp;gt; Copy Deal Code&lt;/b&gt; copies the code of the board in play; send it to a friend, who deals the same board with &lt;b&gt;File &amp;gt; Deal from Code&lt;/b&gt;, or by starting &lt;i&gt;tilvane --deal 4x4-K7Q2M9AB&lt;/i&gt;. A board opened from a file has no code.</source>
        <translation>Cada partida tiene un código, por ejemplo 4x4-K7Q2M9AB: las columnas, x, las filas, un guion y 8 letras y cifras. El mismo código reparte el mismo tablero para todo el mundo, en cualquier ordenador y en cualquier versión posterior de Tilvane, porque el tablero sale del código mediante un generador fijo, el mismo en todas las versiones. &lt;b&gt;Edición &amp;gt; Copiar código de partida&lt;/b&gt; copia el código del tablero en juego; envíeselo a un amigo, que repartirá el mismo tablero con &lt;b&gt;Archivo &amp;gt; Partida desde código&lt;/b&gt; o iniciando &lt;i&gt;tilvane --deal 4x4-K7Q2M9AB&lt;/i&gt;. Un tablero abierto desde un archivo no tiene código.</translation>
    </message>
    <message>
        <source>Time and records</source>
        <translation>Tiempo y récords</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time&lt;/b&gt; starts with your first move, not with the deal, so you may look at a new board as long as you like, and stops on the move that solves it; the win box gives it to the thousandth of a second, with your speed in tiles a second and any record you set. A &lt;b&gt;*&lt;/b&gt; by the time marks a game that &lt;b&gt;AUTO&lt;/b&gt; or &lt;b&gt;Hint&lt;/b&gt; helped, that was restarted, or that was opened from a file or came back at the start: such a game counts in no record.</source>
        <translation>El &lt;b&gt;Tiempo&lt;/b&gt; empieza con su primera jugada, no al repartir, así que puede mirar un tablero nuevo todo lo que quiera, y se detiene con la jugada que lo resuelve; el mensaje de victoria lo indica hasta la milésima de segundo, junto con su velocidad en fichas por segundo y cualquier récord que haya batido. Un &lt;b&gt;*&lt;/b&gt; junto al tiempo marca una partida en la que ayudaron &lt;b&gt;AUTO&lt;/b&gt; o &lt;b&gt;Pista&lt;/b&gt;, que se reinició, o que se abrió desde un archivo o se recuperó al iniciar: una partida así no cuenta para ningún récord.</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Statistics&lt;/b&gt; shows, for each size you have played, your best time and fewest moves, your best and current averages, all time and since Tilvane started, and plots of your last 100 solves.</source>
        <translation>&lt;b&gt;Archivo &amp;gt; Estadísticas&lt;/b&gt; muestra, para cada tamaño que haya jugado, su mejor tiempo y su menor número de jugadas, sus mejores medias y sus medias actuales, en total y desde que se inició Tilvane, y gráficas de sus últimas 100 partidas resueltas.</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the deal code of the board in play</source>
        <translation>Copiar el código de partida del tablero en juego</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Every game that ends is kept in &lt;i&gt;~/.local/share/tilvane/games.sqlite&lt;/i&gt;, and your records come from it: the best time and the fewest moves for each size, and the average of your last 5, 12, 50 and 100 games, leaving out the best and worst of them. Games that &lt;b&gt;AUTO&lt;/b&gt;, &lt;b&gt;Hint&lt;/b&gt; or &lt;b&gt;Restart&lt;/b&gt; helped, and games left unfinished, are kept but count in no record.</source>
        <translation>Cada partida que termina se guarda en &lt;i&gt;~/.local/share/tilvane/games.sqlite&lt;/i&gt;, y de ahí salen sus récords: el mejor tiempo y el menor número de jugadas de cada tamaño, y la media de sus últimas 5, 12, 50 y 100 partidas, sin contar la mejor ni la peor. Las partidas en las que ayudaron &lt;b&gt;AUTO&lt;/b&gt;, &lt;b&gt;Pista&lt;/b&gt; o &lt;b&gt;Reiniciar&lt;/b&gt;, y las que quedaron sin terminar, se guardan pero no cuentan para ningún récord.</translation>
    </message>
    <message>
        <source>Games as a line of text</source>
        <translation>Partidas en una línea de texto</translation>
    </message>
    <message>
        <source>A whole game can be shared as one line of text, as speed players write games: the board it started from, its rows separated by /, 0 for the empty cell, then the moves, then the time of each move in milliseconds from the first, such as &lt;i&gt;1 2 3/5 6 8/4 7 0 D R2 U L2 [0 412 980 1200 1311 1500]&lt;/i&gt;. Each move is the letter of the way its tile slides into the empty cell, as the &lt;b&gt;L&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;U&lt;/b&gt; and &lt;b&gt;D&lt;/b&gt; buttons name it: L slides the tile right of the empty cell left into it, and R2 is two R moves. A deal code may stand in place of the board, and the letters may run together, as in RRDLLU.</source>
        <translation>Una partida entera se puede compartir como una sola línea de texto, tal como anotan sus partidas los jugadores de velocidad: el tablero del que partió, con sus filas separadas por / y 0 para la casilla vacía, luego las jugadas y luego el tiempo de cada jugada en milisegundos desde la primera, por ejemplo &lt;i&gt;1 2 3/5 6 8/4 7 0 D R2 U L2 [0 412 980 1200 1311 1500]&lt;/i&gt;. Cada jugada es la letra del sentido en que su ficha se desliza a la casilla vacía, según las iniciales inglesas: L (left) a la izquierda, R (right) a la derecha, U (up) hacia arriba y D (down) hacia abajo, es decir, los botones &lt;b&gt;I&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt; y &lt;b&gt;B&lt;/b&gt;. Así, L desliza a la izquierda la ficha que está a la derecha de la casilla vacía, y R2 son dos jugadas R. Un código de partida puede ocupar el lugar del tablero, y las letras pueden ir seguidas, como en RRDLLU.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edit &amp;gt; Copy Game&lt;/b&gt; copies the game in play as such a line, and &lt;b&gt;Edit &amp;gt; Paste Game&lt;/b&gt; opens the line on the clipboard as a new game, with its moves made, ready to be taken back with &lt;b&gt;Undo&lt;/b&gt;. A line that cannot be read is refused with the reason.</source>
        <translation type="vanished">&lt;b&gt;Edición &amp;gt; Copiar partida&lt;/b&gt; copia la partida en juego como una línea así, y &lt;b&gt;Edición &amp;gt; Pegar partida&lt;/b&gt; abre la línea del portapapeles como una partida nueva, con sus jugadas hechas, que se pueden retirar con &lt;b&gt;Deshacer&lt;/b&gt;. Una línea que no se puede leer se rechaza indicando el motivo.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Mayús+C</translation>
    </message>
    <message>
        <source>Copy the game in play as a line of text</source>
        <translation>Copiar la partida en juego como una línea de texto</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Mayús+V</translation>
    </message>
    <message>
        <source>Open the game on the clipboard</source>
        <translation>Abrir la partida del portapapeles</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Replay Game…&lt;/b&gt; opens a saved game in a window of its own and plays it again, move by move: step with ← and →, jump with Home, End or the slider, and &lt;b&gt;Play&lt;/b&gt; (Space) at your own pace, when the game kept its times, or at ½× to 4×. On boards of up to 16 cells, &lt;b&gt;Review&lt;/b&gt; sets every move against the fewest possible and lists the slips, the moves that took the goal further away, each costing two moves; a click on one takes the replay there. On larger boards it plots a lower bound of the moves left.</source>
        <translation>&lt;b&gt;Archivo &amp;gt; Reproducir partida…&lt;/b&gt; abre una partida guardada en una ventana propia y la vuelve a jugar, jugada a jugada: avance o retroceda con ← y →, salte con Inicio, Fin o el control deslizante, y &lt;b&gt;Reproducir&lt;/b&gt; (Espacio) la muestra a su propio ritmo, si la partida guardó sus tiempos, o de ½× a 4×. En tableros de hasta 16 casillas, &lt;b&gt;Analizar&lt;/b&gt; compara cada jugada con el mínimo posible y enumera los deslices, las jugadas que le alejaron de la solución, que cuestan dos jugadas cada uno; un clic en uno de ellos lleva allí la reproducción. En tableros mayores, el análisis traza una cota inferior de las jugadas restantes.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Move &amp;gt; Controls&lt;/b&gt; holds three choices of how your hand moves tiles, each off at first and kept for the next start. &lt;b&gt;Slide Whole Lines&lt;/b&gt;: a click on any tile in the empty cell&apos;s row or column slides it, and every tile between it and the empty cell, a cell towards the empty cell in one motion. Each tile counts as a move, and &lt;b&gt;Undo&lt;/b&gt; takes them back one at a time.</source>
        <translation>&lt;b&gt;Jugada &amp;gt; Controles&lt;/b&gt; reúne tres opciones sobre cómo mueve usted las fichas, todas desactivadas al principio y guardadas para el próximo inicio. &lt;b&gt;Deslizar líneas enteras&lt;/b&gt;: un clic en cualquier ficha de la fila o la columna de la casilla vacía la desliza una casilla hacia la casilla vacía, junto con todas las fichas que hay entre ambas, en un solo movimiento. Cada ficha cuenta como una jugada, y &lt;b&gt;Deshacer&lt;/b&gt; las retira de una en una.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Move Tiles by Hovering&lt;/b&gt;: moving the pointer onto a tile in the empty cell&apos;s row or column moves it as a click would, a whole line with the choice above. Nothing moves while a menu or a box is open, while &lt;b&gt;AUTO&lt;/b&gt; plays, or while another window is in front.</source>
        <translation>&lt;b&gt;Mover fichas al pasar el puntero&lt;/b&gt;: llevar el puntero sobre una ficha de la fila o la columna de la casilla vacía la mueve como lo haría un clic, toda la línea con la opción anterior. Nada se mueve mientras hay un menú o un cuadro abierto, mientras juega &lt;b&gt;AUTO&lt;/b&gt; o mientras otra ventana está delante.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow Keys Move the Blank&lt;/b&gt;: an arrow key names the way the empty cell goes rather than the way the tile slides, so Left slides the tile on the empty cell&apos;s left to the right. The &lt;b&gt;L&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;U&lt;/b&gt; and &lt;b&gt;D&lt;/b&gt; buttons keep their meaning.</source>
        <translation>&lt;b&gt;Las flechas mueven la casilla vacía&lt;/b&gt;: una tecla de flecha indica hacia dónde va la casilla vacía y no hacia dónde se desliza la ficha; así, la flecha izquierda desliza hacia la derecha la ficha que está a la izquierda de la casilla vacía. Los botones &lt;b&gt;I&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;, &lt;b&gt;S&lt;/b&gt; y &lt;b&gt;B&lt;/b&gt; conservan su significado.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edit &amp;gt; Copy Game&lt;/b&gt; copies the game in play as such a line, and &lt;b&gt;Edit &amp;gt; Paste Game&lt;/b&gt; opens the line on the clipboard: a board alone as a new game, a board with moves as a replay. A line that cannot be read is refused with the reason.</source>
        <translation>&lt;b&gt;Edición &amp;gt; Copiar partida&lt;/b&gt; copia la partida en juego como una línea así, y &lt;b&gt;Edición &amp;gt; Pegar partida&lt;/b&gt; abre la línea del portapapeles: un tablero solo como una partida nueva, un tablero con jugadas como una reproducción. Una línea que no se puede leer se rechaza indicando el motivo.</translation>
    </message>
    <message>
        <source>The win box&apos;s &lt;b&gt;Replay&lt;/b&gt; and &lt;b&gt;Review&lt;/b&gt; do the same for the game just won, and so does the list of games in &lt;b&gt;File &amp;gt; Statistics&lt;/b&gt; for any game kept.</source>
        <translation>&lt;b&gt;Reproducir&lt;/b&gt; y &lt;b&gt;Analizar&lt;/b&gt;, en el cuadro de victoria, hacen lo mismo con la partida recién ganada, y la lista de partidas de &lt;b&gt;Archivo &amp;gt; Estadísticas&lt;/b&gt; con cualquier partida guardada.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>A soft sound goes with each slide, one for a whole line of tiles, and a short chord with a solved board. &lt;b&gt;View &amp;gt; Sound&lt;/b&gt; turns them off and on, and is remembered; starting &lt;i&gt;tilvane --mute&lt;/i&gt; plays without them this time only. Without a sound device the game plays on in silence.</source>
        <translation>Un sonido suave acompaña cada deslizamiento, uno solo para toda una fila de fichas, y un breve acorde celebra el tablero resuelto. &lt;b&gt;Vista &amp;gt; Sonido&lt;/b&gt; los desactiva y activa, y se recuerda; iniciar con &lt;i&gt;tilvane --mute&lt;/i&gt; juega sin ellos solo esta vez. Sin dispositivo de sonido, el juego sigue en silencio.</translation>
    </message>
    <message>
        <source>How the board looks</source>
        <translation>El aspecto del tablero</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Classic&lt;/b&gt; draws the board as it always was, and &lt;b&gt;View &amp;gt; Modern&lt;/b&gt; with rounded tiles after your desktop&apos;s light or dark colours. &lt;b&gt;View &amp;gt; Colours&lt;/b&gt; colours the tiles: &lt;b&gt;Plain&lt;/b&gt; leaves them alike, &lt;b&gt;By Row&lt;/b&gt; gives each row its own colour, and &lt;b&gt;Fringe&lt;/b&gt; colours them by the groups the computer solves them in: each row from the top but the last two, then the last two rows a column at a time from the left, then the last 2 × 2. A tile keeps its colour wherever it goes, so the colours show where each one belongs and what to solve next.</source>
        <translation>&lt;b&gt;Vista &amp;gt; Clásico&lt;/b&gt; dibuja el tablero como fue siempre, y &lt;b&gt;Vista &amp;gt; Moderno&lt;/b&gt; con fichas redondeadas en los colores claros u oscuros de su escritorio. &lt;b&gt;Vista &amp;gt; Colores&lt;/b&gt; colorea las fichas: &lt;b&gt;Lisos&lt;/b&gt; las deja iguales, &lt;b&gt;Por filas&lt;/b&gt; da a cada fila su propio color, y &lt;b&gt;Borde&lt;/b&gt; las colorea según los grupos en que el ordenador las resuelve: cada fila desde arriba salvo las dos últimas, luego las dos últimas filas columna a columna desde la izquierda, y por último el cuadrado final de 2 × 2. Una ficha conserva su color vaya donde vaya, así que los colores muestran adónde pertenece cada una y qué resolver después.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Tiles&lt;/b&gt; puts a picture on the tiles in place of their numbers: &lt;b&gt;Picture&lt;/b&gt; shows the picture chosen last; &lt;b&gt;Harbour&lt;/b&gt;, &lt;b&gt;Hills&lt;/b&gt; and &lt;b&gt;Balloons&lt;/b&gt; are drawn by Tilvane itself; and &lt;b&gt;Choose Picture…&lt;/b&gt; takes one of your own, any image Tilvane can read, cut to the board&apos;s shape from its middle. With &lt;b&gt;Show Numbers&lt;/b&gt; checked, each tile keeps a small number in its corner. &lt;b&gt;Numbers&lt;/b&gt; gives the tiles their numbers back, as a picture that can no longer be read does by itself, with a word in the status bar.</source>
        <translation>&lt;b&gt;Vista &amp;gt; Fichas&lt;/b&gt; pone una imagen en las fichas en lugar de sus números: &lt;b&gt;Imagen&lt;/b&gt; muestra la imagen elegida la última vez; &lt;b&gt;Puerto&lt;/b&gt;, &lt;b&gt;Colinas&lt;/b&gt; y &lt;b&gt;Globos&lt;/b&gt; los dibuja el propio Tilvane; y &lt;b&gt;Elegir imagen…&lt;/b&gt; toma una suya, cualquier imagen que Tilvane pueda leer, recortada desde su centro a la forma del tablero. Con &lt;b&gt;Mostrar números&lt;/b&gt; marcado, cada ficha conserva un número pequeño en su esquina. &lt;b&gt;Números&lt;/b&gt; devuelve a las fichas sus números, como lo hace por sí sola una imagen que ya no se puede leer, con un aviso en la barra de estado.</translation>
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
        <translation>Su partida no se puede conservar para la próxima vez: no se puede escribir en su carpeta.</translation>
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
        <translation>MANUAL</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Movs.:</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>One letter on a small button: slides the tile beside the empty cell left.</extracomment>
        <translation>I</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>One letter on a small button: slides the tile beside the empty cell right.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>U</source>
        <extracomment>One letter on a small button: slides the tile beside the empty cell up.</extracomment>
        <translation>S</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>One letter on a small button: slides the tile beside the empty cell down.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>Best:</source>
        <extracomment>Caption of the fewest moves that solve the board, beside the move count.</extracomment>
        <translation>Mín.:</translation>
    </message>
    <message>
        <source>The fewest moves that solve this board as it was dealt or opened</source>
        <translation>El menor número de jugadas que resuelve este tablero tal como se repartió o se abrió</translation>
    </message>
    <message>
        <source>WORKING!</source>
        <extracomment>Shown in large capitals while the computer works out its moves.</extracomment>
        <translation>¡ESPERE!</translation>
    </message>
    <message>
        <source>%1 X %2</source>
        <extracomment>The board size caption over the board, columns by rows: &quot;4 X 4&quot;. &quot;X&quot; stands for &quot;by&quot;.</extracomment>
        <translation>%1 X %2</translation>
    </message>
    <message>
        <source>No moves can solve this board.</source>
        <translation>Ninguna serie de jugadas resuelve este tablero.</translation>
    </message>
    <message>
        <source>Manual play: stop the computer</source>
        <translation>Juego manual: detener el ordenador</translation>
    </message>
    <message>
        <source>Auto-play: let the computer finish</source>
        <translation>Juego automático: que termine el ordenador</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Deslizar a la izquierda</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Deslizar a la derecha</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Deslizar hacia arriba</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Deslizar hacia abajo</translation>
    </message>
    <message>
        <source>Slides the tile beside the empty cell into it</source>
        <translation>Desliza a la casilla vacía la ficha de al lado</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Jugadas: %1</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Mínimo: %1</translation>
    </message>
    <message>
        <source>Working out the moves</source>
        <translation>El ordenador está pensando</translation>
    </message>
    <message>
        <source>Best: being worked out</source>
        <translation>Mínimo: calculándose</translation>
    </message>
    <message>
        <source>Best: no moves can solve this board</source>
        <translation>Mínimo: ninguna jugada resuelve este tablero</translation>
    </message>
    <message>
        <source>Best: not known</source>
        <translation>Mínimo: desconocido</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Caption of the play clock&apos;s time, which starts at the first move and stops at the solve.</extracomment>
        <translation>Tiempo:</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The play clock&apos;s name for a screen reader, which reads the time after it.</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Assisted</source>
        <extracomment>A screen reader&apos;s name for the &quot;*&quot; by the time.</extracomment>
        <translation>Partida asistida</translation>
    </message>
    <message>
        <source>Assisted: AUTO or Hint moved, or the game was restarted or opened</source>
        <translation>Partida asistida: AUTO o Pista hicieron jugadas, o la partida se reinició o se abrió</translation>
    </message>
</context>
<context>
    <name>PlayerMessages</name>
    <message>
        <source>The system reports “%1”.</source>
        <translation>El sistema indica «%1».</translation>
    </message>
    <message>
        <source>There is no file of that name.</source>
        <translation>No hay ningún archivo con ese nombre.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>No tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>It is not a Tilvane game.</source>
        <translation>No es una partida de Tilvane.</translation>
    </message>
    <message>
        <source>The saved game is damaged: the file is empty.</source>
        <translation>La partida guardada está dañada: el archivo está vacío.</translation>
    </message>
    <message>
        <source>The saved game is damaged: the file is cut short.</source>
        <translation>La partida guardada está dañada: el archivo está incompleto.</translation>
    </message>
    <message>
        <source>The saved game is damaged: its tiles are not each there once.</source>
        <translation>La partida guardada está dañada: no todas sus fichas aparecen exactamente una vez.</translation>
    </message>
    <message>
        <source>The saved game is damaged: its move count is above 32767.</source>
        <translation>La partida guardada está dañada: su número de jugadas pasa de 32767.</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>No existe la carpeta %1.</translation>
    </message>
    <message>
        <source>That is the name of a folder.</source>
        <translation>Ese es el nombre de una carpeta.</translation>
    </message>
    <message>
        <source>You do not have permission to save there.</source>
        <translation>No tiene permiso para guardar ahí.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>ALERT</source>
        <extracomment>The title of a box that tells of an error; one word, in capitals.</extracomment>
        <translation>AVISO</translation>
    </message>
    <message>
        <source>Error reading %1.
%2</source>
        <translation>Error al leer %1.
%2</translation>
    </message>
    <message>
        <source>Error saving %1.
%2</source>
        <translation>Error al guardar %1.
%2</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>A&amp;nalizar</translation>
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
        <translation>Tablero</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This game has no moves to replay.</source>
        <translation>Esta partida no tiene jugadas que reproducir.</translation>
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
            <numerusform>%n jugada</numerusform>
            <numerusform>%n jugadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n jugada</numerusform>
            <numerusform>%n jugadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the fewest possible was at least %2.</source>
        <translation>%1; el mínimo posible era de al menos %2.</translation>
    </message>
    <message>
        <source>%1; the fewest possible was %2; no slips.</source>
        <translation>%1; el mínimo posible era %2; ningún desliz.</translation>
    </message>
    <message numerus="yes">
        <source>%n slip costs</source>
        <translation>
            <numerusform>%n desliz cuesta</numerusform>
            <numerusform>%n deslices cuestan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slips cost</source>
        <translation>
            <numerusform>%n desliz cuesta</numerusform>
            <numerusform>%n deslices cuestan</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the fewest possible was %2; %3 %4.</source>
        <translation type="vanished">%1; el mínimo posible era %2; %3 %4.</translation>
    </message>
    <message>
        <source>Move %1: %2, after the board was solved, cost %3</source>
        <translation>Jugada %1: %2, con el tablero ya resuelto, cuesta %3</translation>
    </message>
    <message>
        <source>Move %1: %2, better %3, cost %4</source>
        <translation>Jugada %1: %2, mejor %3, cuesta %4</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: its start board is not one the game can solve.</source>
        <translation>Esta partida no se puede analizar: su tablero inicial no es de los que el juego puede resolver.</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: move %1 has no tile to slide.</source>
        <translation>Esta partida no se puede analizar: la jugada %1 no tiene ninguna ficha que deslizar.</translation>
    </message>
    <message>
        <source>Replay Game</source>
        <translation>Reproducir partida</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>|◀</source>
        <translation>|◀</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>◀</source>
        <translation>◀</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Retroceder una jugada</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avanzar una jugada</translation>
    </message>
    <message>
        <source>▶|</source>
        <translation>▶|</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>Player&apos;s pace</source>
        <translation>Ritmo del jugador</translation>
    </message>
    <message>
        <source>Sp&amp;eed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Positions reviewed</source>
        <translation>Posiciones analizadas</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Deslices</translation>
    </message>
    <message>
        <source>Moves left</source>
        <translation>Jugadas restantes</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>Jugada %1 de %2</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Tiempo: %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Reviewing…</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>The review was cancelled.</source>
        <translation>Se canceló el análisis.</translation>
    </message>
    <message>
        <source>Fewest left</source>
        <translation>Mínimo restante</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>Cota inferior</translation>
    </message>
    <message>
        <source>%1, and %2 more at the fewest to finish</source>
        <translation>%1, y al menos %2 más para terminar</translation>
    </message>
    <message>
        <source>%1; the fewest possible was %2; %3 %4 (each slip costs 2: one move away from the goal and one back).</source>
        <extracomment>Each slip takes the goal a move further away, and another move brings it back.</extracomment>
        <translation>%1; el mínimo posible era %2; %3 %4 (cada desliz cuesta 2: una jugada que aleja de la meta y otra para volver).</translation>
    </message>
</context>
<context>
    <name>SolvePlot</name>
    <message>
        <source>No solves to show yet.</source>
        <translation>Todavía no hay partidas resueltas.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Choose a board from the Type menu.</source>
        <translation>Elija un tablero en el menú Tablero.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Export Games</source>
        <translation>Exportar partidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <translation>%1: %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n solved</source>
        <translation>
            <numerusform>%n resuelta</numerusform>
            <numerusform>%n resueltas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assisted</source>
        <translation>
            <numerusform>%n asistida</numerusform>
            <numerusform>%n asistidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <translation>
            <numerusform>%n abandonada</numerusform>
            <numerusform>%n abandonadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Best speed: %1 tiles a second.</source>
        <translation>Mejor velocidad: %1 fichas por segundo.</translation>
    </message>
    <message>
        <source>No solves to show yet.</source>
        <translation>Todavía no hay partidas resueltas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the last %n solves, from %2 to %3; the latest %4.</source>
        <translation>
            <numerusform>%1 de %n partida resuelta: de %2 a %3; la última, %4.</numerusform>
            <numerusform>%1 de las últimas %n partidas resueltas: de %2 a %3; la última, %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Board size:</source>
        <translation>&amp;Tamaño del tablero:</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Assisted and abandoned games are left out of the plots and the averages.</source>
        <translation>Las partidas asistidas y las abandonadas quedan fuera de las gráficas y de las medias.</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Tiempos</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>The games could not be exported: %1</source>
        <translation>No se pudieron exportar las partidas: %1</translation>
    </message>
    <message>
        <source>Board in play: %1</source>
        <translation>Tablero en juego: %1</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>En total</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>Time, all time</source>
        <translation>Tiempo, en total</translation>
    </message>
    <message>
        <source>Moves, all time</source>
        <translation>Jugadas, en total</translation>
    </message>
    <message>
        <source>Time, this session</source>
        <translation>Tiempo, esta sesión</translation>
    </message>
    <message>
        <source>Moves, this session</source>
        <translation>Jugadas, esta sesión</translation>
    </message>
    <message>
        <source>Best single</source>
        <translation>Mejor partida</translation>
    </message>
    <message>
        <source>Best average of %1</source>
        <translation>Mejor media de %1</translation>
    </message>
    <message>
        <source>Current average of %1</source>
        <translation>Media actual de %1</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Media de %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media simple</translation>
    </message>
    <message>
        <source>Replay Game</source>
        <translation>Reproducir partida</translation>
    </message>
    <message>
        <source>This game cannot be read back: your games database is not open.</source>
        <translation>Esta partida no se puede leer: su base de datos de partidas no está abierta.</translation>
    </message>
</context>
<context>
    <name>TileFaces</name>
    <message>
        <source>The picture %1 cannot be read: the tiles show their numbers.</source>
        <extracomment>In the status bar, when the picture chosen for the tiles is missing or is no picture.</extracomment>
        <translation>No se puede leer la imagen %1: las fichas muestran sus números.</translation>
    </message>
</context>
<context>
    <name>WinDetails</name>
    <message>
        <source>Solved in one move.</source>
        <translation>Resuelto en una jugada.</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Resuelto en %n jugada.</numerusform>
            <numerusform>Resuelto en %n jugadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>That is the fewest possible.</source>
        <translation>No se puede hacer con menos.</translation>
    </message>
    <message>
        <source>The fewest possible is %1.</source>
        <translation>El mínimo posible es %1.</translation>
    </message>
    <message>
        <source>The computer made one move.</source>
        <translation>El ordenador ha hecho una jugada.</translation>
    </message>
    <message numerus="yes">
        <source>The computer made %n moves.</source>
        <translation>
            <numerusform>El ordenador ha hecho %n jugada.</numerusform>
            <numerusform>El ordenador ha hecho %n jugadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in one move, a hint.</source>
        <translation>Resuelto en una jugada, hecha con una pista.</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves, the last of them a hint.</source>
        <translation>
            <numerusform>Resuelto en %n jugada, la última con una pista.</numerusform>
            <numerusform>Resuelto en %n jugadas, la última con una pista.</numerusform>
        </translation>
    </message>
</context>
</TS>
