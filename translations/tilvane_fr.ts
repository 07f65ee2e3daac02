<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>Tilvane sliding-tile puzzle</source>
        <translation>Tilvane, le taquin</translation>
    </message>
    <message>
        <source>By the Tilvane team</source>
        <translation>Par l’équipe Tilvane</translation>
    </message>
    <message>
        <source>with Qt 6,</source>
        <extracomment>The credits read as one sentence over three lines: &quot;with Qt 6, / C++20 and / CMake&quot;.</extracomment>
        <translation>avec Qt 6,</translation>
    </message>
    <message>
        <source>C++20 and</source>
        <translation>C++20 et</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Pièce %1, ligne %2, colonne %3</translation>
    </message>
</context>
<context>
    <name>CopyRoleWords</name>
    <message>
        <source>Tilvane is already running but does not answer. Close it, or wait a moment and try again.</source>
        <translation>Tilvane est déjà lancé mais ne répond pas. Fermez-le, ou patientez un instant et réessayez.</translation>
    </message>
    <message>
        <source>Tilvane cannot tell whether another copy of it is running. If one is, the game that copy keeps for its next start may replace the one this copy keeps.</source>
        <translation>Tilvane ne peut pas savoir si une autre copie est lancée. Si c’est le cas, la partie que cette copie garde pour son prochain démarrage peut remplacer celle que garde cette copie-ci.</translation>
    </message>
</context>
<context>
    <name>CustomSizeWindow</name>
    <message>
        <source>Custom</source>
        <translation>Sur mesure</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <extracomment>Above the list of how many columns the Custom board has.</extracomment>
        <translation>&amp;Colonnes</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>&amp;Rows</source>
        <extracomment>Above the list of how many rows the Custom board has.</extracomment>
        <translation>&amp;Lignes</translation>
    </message>
    <message>
        <source>GO</source>
        <extracomment>The button that lays out the chosen board; short, in capitals.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DealCodeWords</name>
    <message>
        <source>Deal from Code</source>
        <translation>Donne depuis un code</translation>
    </message>
    <message>
        <source>Deal code, such as 4x4-K7Q2M9AB:</source>
        <extracomment>The label over the field of File &gt; Deal from Code…; 4x4-K7Q2M9AB is an example of a code.</extracomment>
        <translation>Code de donne, par exemple 4x4-K7Q2M9AB&#xa0;:</translation>
    </message>
    <message>
        <source>Deal code</source>
        <translation>Code de donne</translation>
    </message>
    <message>
        <source>This is not a deal code. A deal code looks like 4x4-K7Q2M9AB: the columns, x, the rows, a hyphen and 8 letters or digits.</source>
        <translation>Ce n’est pas un code de donne. Un code de donne ressemble à 4x4-K7Q2M9AB : les colonnes, x, les lignes, un trait d’union et 8 lettres ou chiffres.</translation>
    </message>
    <message>
        <source>A board of %1 × %2 cannot be dealt: the columns and the rows go from 3 to 10.</source>
        <extracomment>%1 and %2 are the columns and rows the code asks for.</extracomment>
        <translation>Impossible de distribuer un plateau de %1 × %2 : les colonnes et les lignes vont de 3 à 10.</translation>
    </message>
    <message>
        <source>A deal code has no spaces inside it.</source>
        <translation>Un code de donne ne contient aucun espace.</translation>
    </message>
    <message>
        <source>“%1” has no place in a deal code, which uses the digits and the letters A to Z but I, L, O and U.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas sa place dans un code de donne, qui utilise les chiffres et les lettres de A à Z sauf I, L, O et U.</translation>
    </message>
    <message numerus="yes">
        <source>A deal code has 8 letters or digits after the hyphen; this one has %n.</source>
        <translation>
            <numerusform>Un code de donne a 8 lettres ou chiffres après le trait d’union ; celui-ci en a %n.</numerusform>
            <numerusform>Un code de donne a 8 lettres ou chiffres après le trait d’union ; celui-ci en a %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GameActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Recommencer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>e&amp;Xit</source>
        <extracomment>The access key X matches the Ctrl+X shortcut; keep it if the word allows.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Coups</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Short Solutions</source>
        <translation>Solutions courtes</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Plateau</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Sur mesure</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A board size in the Type menu: columns × rows.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>&amp;Speed</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Tilvane &amp;Help</source>
        <translation>&amp;Aide de Tilvane</translation>
    </message>
    <message>
        <source>&amp;About Tilvane</source>
        <translation>À &amp;propos de Tilvane</translation>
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
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <extracomment>A look of the board: the window as it always was.</extracomment>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <extracomment>A look of the board: rounded tiles after the desktop&apos;s light or dark colours.</extracomment>
        <translation>&amp;Moderne</translation>
    </message>
    <message>
        <source>Deal from &amp;Code…</source>
        <extracomment>File menu: asks for a deal code, such as 4x4-K7Q2M9AB, and deals its board.</extracomment>
        <translation>Donne depuis un &amp;code…</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Copy Deal Code</source>
        <translation>&amp;Copier le code de donne</translation>
    </message>
    <message>
        <source>Copy &amp;Game</source>
        <extracomment>Edit menu: puts the game in play on the clipboard as one line of text.</extracomment>
        <translation>Copier la &amp;partie</translation>
    </message>
    <message>
        <source>&amp;Paste Game</source>
        <extracomment>Edit menu: opens the game written as one line of text on the clipboard.</extracomment>
        <translation>Co&amp;ller la partie</translation>
    </message>
    <message>
        <source>Re&amp;play Game…</source>
        <translation>Re&amp;voir la partie…</translation>
    </message>
    <message>
        <source>Controls</source>
        <extracomment>Move menu: a submenu of how clicks, the pointer and the arrow keys move tiles.</extracomment>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Slide Whole Lines</source>
        <extracomment>Controls: a click slides every tile between the empty cell and the tile clicked.</extracomment>
        <translation>Glisser des lignes entières</translation>
    </message>
    <message>
        <source>Move Tiles by Hovering</source>
        <extracomment>Controls: the pointer entering a tile moves it, as a click would.</extracomment>
        <translation>Déplacer les pièces au survol</translation>
    </message>
    <message>
        <source>Arrow Keys Move the Blank</source>
        <extracomment>Controls: an arrow key names the way the empty cell moves, not the way the tile slides.</extracomment>
        <translation>Les flèches déplacent la case vide</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>View menu: the sounds of the tiles sliding and of a solved board, on or off.</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Colours</source>
        <extracomment>View menu: how the tiles are coloured.</extracomment>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Plain</source>
        <extracomment>View &gt; Colours: every tile alike, as always.</extracomment>
        <translation>Unies</translation>
    </message>
    <message>
        <source>By Row</source>
        <extracomment>View &gt; Colours: the tiles of each row in a colour of their own.</extracomment>
        <translation>Par ligne</translation>
    </message>
    <message>
        <source>Fringe</source>
        <extracomment>View &gt; Colours: the tiles in the groups the computer solves them in: the rows from the top, then the last two rows column by column, then the last 2 x 2.</extracomment>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Tiles</source>
        <extracomment>View menu: what the tiles show, numbers or a picture.</extracomment>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Numbers</source>
        <extracomment>View &gt; Tiles: the tiles show their numbers.</extracomment>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Picture</source>
        <extracomment>View &gt; Tiles: the tiles show the pieces of a picture.</extracomment>
        <translation>Image</translation>
    </message>
    <message>
        <source>Harbour</source>
        <extracomment>View &gt; Tiles: a picture built into the game: a harbour at dusk, a lighthouse and a boat.</extracomment>
        <translation>Port</translation>
    </message>
    <message>
        <source>Hills</source>
        <extracomment>View &gt; Tiles: a picture built into the game: green hills, a house and a tree.</extracomment>
        <translation>Collines</translation>
    </message>
    <message>
        <source>Balloons</source>
        <extracomment>View &gt; Tiles: a picture built into the game: hot-air balloons at dawn.</extracomment>
        <translation>Montgolfières</translation>
    </message>
    <message>
        <source>Choose Picture…</source>
        <extracomment>View &gt; Tiles: opens the file dialog to choose a picture of the player&apos;s own.</extracomment>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Show Numbers</source>
        <extracomment>View &gt; Tiles: small numbers in a corner of a picture&apos;s tiles.</extracomment>
        <translation>Afficher les nombres</translation>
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
        <translation>Parties Tilvane (*.puz)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <extracomment>The file dialog&apos;s type for pictures; %1 is the names&apos; endings, such as *.png *.jpg.</extracomment>
        <translation>Images (%1)</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game exists. Overwrite?</source>
        <translation>Cette partie enregistrée existe déjà. La remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>GameLineWords</name>
    <message>
        <source>The blank, 0, stands more than once on the board.</source>
        <translation>La case vide, 0, figure plus d’une fois sur le plateau.</translation>
    </message>
    <message>
        <source>Tile %1 stands more than once on the board.</source>
        <translation>La pièce %1 figure plus d’une fois sur le plateau.</translation>
    </message>
    <message>
        <source>The blank, 0, is missing from the board.</source>
        <translation>La case vide, 0, est absente du plateau.</translation>
    </message>
    <message>
        <source>Tile %1 is missing from the board.</source>
        <translation>La pièce %1 est absente du plateau.</translation>
    </message>
    <message>
        <source>“%1” at character %2 is no move: the moves are the letters L, R, U and D, with a count when one repeats, such as R3.</source>
        <extracomment>%1 is what the player wrote, %2 where it stands in the line, counted in characters from 1.</extracomment>
        <translation>«&#xa0;%1&#xa0;», au caractère %2, n’est pas un coup : les coups sont les lettres L, R, U et D, suivies d’un nombre quand l’une se répète, par exemple R3.</translation>
    </message>
    <message>
        <source>The count at character %1 is out of range: a move repeats 1 to 32767 times.</source>
        <translation>Le nombre au caractère %1 est hors limites : un coup se répète de 1 à 32767 fois.</translation>
    </message>
    <message>
        <source>A game keeps at most 32767 moves, and this one has more.</source>
        <translation>Une partie compte au plus 32767 coups, et celle-ci en a davantage.</translation>
    </message>
    <message>
        <source>Move %1, %2, slides no tile: the blank is at that edge of the board.</source>
        <extracomment>%2 is the move&apos;s letter as the line writes it: L, R, U or D, the English initials of the ways.</extracomment>
        <translation>Le coup %1, %2, ne fait glisser aucune pièce : la case vide touche ce bord du plateau.</translation>
    </message>
    <message>
        <source>Character %1 is no part of a time: the times are whole milliseconds, such as [0 412 980].</source>
        <translation>Le caractère %1 ne fait partie d’aucun temps : les temps sont des millisecondes entières, par exemple [0 412 980].</translation>
    </message>
    <message>
        <source>The times have no closing bracket, ].</source>
        <translation>Les temps n’ont pas de crochet fermant, ].</translation>
    </message>
    <message>
        <source>The times do not match the moves: each move has one time.</source>
        <translation>Les temps ne correspondent pas aux coups : chaque coup a un temps.</translation>
    </message>
    <message>
        <source>The time of move %1 is before the time of the move before it.</source>
        <translation>Le temps du coup %1 est antérieur à celui du coup précédent.</translation>
    </message>
    <message>
        <source>“%1” at character %2 comes after the times, which end a game.</source>
        <translation>«&#xa0;%1&#xa0;», au caractère %2, vient après les temps, qui terminent une partie.</translation>
    </message>
    <message>
        <source>This is not a game. A game begins with its board, such as 1 2 3/4 5 6/7 8 0 with 0 for the blank, or with its deal code, such as 4x4-K7Q2M9AB.</source>
        <translation>Ce n’est pas une partie. Une partie commence par son plateau, par exemple 1 2 3/4 5 6/7 8 0 avec 0 pour la case vide, ou par son code de donne, par exemple 4x4-K7Q2M9AB.</translation>
    </message>
    <message>
        <source>The board is not a rectangle: row %1 is not as long as the first.</source>
        <translation>Le plateau n’est pas un rectangle : la ligne %1 n’a pas la même longueur que la première.</translation>
    </message>
    <message>
        <source>A board of %1 × %2 cannot be played: the columns and the rows go from 3 to 10.</source>
        <extracomment>%1 and %2 are the columns and rows of the board as written.</extracomment>
        <translation>Impossible de jouer un plateau de %1 × %2 : les colonnes et les lignes vont de 3 à 10.</translation>
    </message>
    <message>
        <source>This board cannot be solved: no moves put its tiles in order.</source>
        <translation>Ce plateau est insoluble : aucune suite de coups ne remet ses pièces dans l’ordre.</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Completed</source>
        <extracomment>The message of the box at the end of auto-play and of a win.</extracomment>
        <translation>Résolu !</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Jeu automatique</translation>
    </message>
    <message>
        <source>This board cannot be solved: two of its tiles are swapped, compared with a board that can be.</source>
        <translation>Ce plateau est insoluble : par rapport à un plateau soluble, deux de ses pièces sont inversées.</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Bravo</translation>
    </message>
</context>
<context>
    <name>GameRecorder</name>
    <message>
        <source>New best time for %1: %2</source>
        <translation>Nouveau meilleur temps en %1 : %2</translation>
    </message>
    <message>
        <source>New fewest moves for %1: %2</source>
        <translation>Moins de coups que jamais en %1 : %2</translation>
    </message>
    <message>
        <source>New best speed for %1: %2 tiles a second</source>
        <translation>Nouvelle meilleure vitesse en %1 : %2 pièces par seconde</translation>
    </message>
    <message>
        <source>New best average of %1: %2</source>
        <translation>Nouvelle meilleure moyenne sur %1 : %2</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps : %1</translation>
    </message>
    <message>
        <source>Speed: %1 tiles a second</source>
        <translation>Vitesse : %1 pièces par seconde</translation>
    </message>
    <message>
        <source>Assisted: this game counts for no record.</source>
        <translation>Partie assistée : elle ne compte pour aucun record.</translation>
    </message>
    <message>
        <source>Deal code: %1</source>
        <translation>Code de donne : %1</translation>
    </message>
    <message numerus="yes">
        <source>Mean of this session&apos;s %n solves: %1</source>
        <translation>
            <numerusform>Moyenne de %n partie résolue de cette session : %1</numerusform>
            <numerusform>Moyenne des %n parties résolues de cette session : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GamesKeeper</name>
    <message>
        <source>The games database is not open.</source>
        <translation>La base de données des parties n’est pas ouverte.</translation>
    </message>
    <message>
        <source>A finished game could not be written to your games database.</source>
        <translation>Une partie terminée n’a pas pu être écrite dans votre base de données des parties.</translation>
    </message>
    <message>
        <source>Your games cannot be kept: the games database cannot be loaded.</source>
        <translation>Vos parties ne peuvent pas être gardées : la base de données des parties ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>Your games database was damaged. It was kept as %1, and a new one was started.</source>
        <translation>Votre base de données des parties était abîmée. Elle a été gardée sous le nom %1, et une nouvelle a été créée.</translation>
    </message>
    <message>
        <source>Your games database is from a newer Tilvane and was left as it is: this run&apos;s games are not kept.</source>
        <translation>Votre base de données des parties vient d’une version plus récente de Tilvane et a été laissée telle quelle : les parties de cette session ne sont pas gardées.</translation>
    </message>
    <message>
        <source>Your games cannot be kept: %1 is not a file.</source>
        <translation>Vos parties ne peuvent pas être gardées : %1 n’est pas un fichier.</translation>
    </message>
    <message>
        <source>Your games cannot be kept: %1 cannot be written.</source>
        <translation>Vos parties ne peuvent pas être gardées : %1 n’est pas accessible en écriture.</translation>
    </message>
</context>
<context>
    <name>GamesList</name>
    <message>
        <source>Abandoned</source>
        <translation>Abandonnée</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Assistée</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolue</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Revoir</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>A&amp;nalyser</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The puzzle</source>
        <translation>Le jeu</translation>
    </message>
    <message>
        <source>Choose a board from the &lt;b&gt;Type&lt;/b&gt; menu: a square of 3 to 10 tiles a side, or under &lt;b&gt;Custom&lt;/b&gt; any mix of 3 to 10 columns and rows. Slide the tiles back into order, 1, 2, 3 and on, row by row from the top left, with the empty cell at the bottom right. Every deal can be solved.</source>
        <translation>Choisissez un plateau dans le menu &lt;b&gt;Plateau&lt;/b&gt; : un carré de 3 à 10 pièces de côté ou, sous &lt;b&gt;Sur mesure&lt;/b&gt;, n’importe quelle combinaison de 3 à 10 colonnes et lignes. Faites glisser les pièces pour les remettre dans l’ordre, 1, 2, 3 et ainsi de suite, ligne par ligne en partant du coin supérieur gauche, la case vide finissant en bas à droite. Toutes les donnes ont une solution.</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Click a tile in the empty cell&apos;s row or column to move the empty cell a step towards it. The &lt;b&gt;L&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;U&lt;/b&gt; and &lt;b&gt;D&lt;/b&gt; buttons, and the arrow keys, slide the tile beside the empty cell left, right, up or down into it. The window counts your moves.</source>
        <translation>Cliquez sur une pièce de la ligne ou de la colonne de la case vide pour rapprocher celle-ci d’un cran. Les boutons &lt;b&gt;G&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;, &lt;b&gt;H&lt;/b&gt; et &lt;b&gt;B&lt;/b&gt;, comme les flèches du clavier, font glisser dans la case vide la pièce voisine, vers la gauche, la droite, le haut ou le bas. La fenêtre compte vos coups.</translation>
    </message>
    <message>
        <source>&lt;b&gt;AUTO&lt;/b&gt; lets the computer finish the board, one move at a time; &lt;b&gt;MANUAL&lt;/b&gt; hands it back. &lt;b&gt;Hint&lt;/b&gt; makes the one move the computer would make next. &lt;b&gt;Undo&lt;/b&gt; and &lt;b&gt;Redo&lt;/b&gt; take moves back and make them again, and &lt;b&gt;File &amp;gt; Restart&lt;/b&gt; goes back to the board as it was dealt or opened.</source>
        <translation>&lt;b&gt;AUTO&lt;/b&gt; laisse l’ordinateur finir le plateau, coup par coup ; &lt;b&gt;MANUEL&lt;/b&gt; vous rend la main. &lt;b&gt;Indice&lt;/b&gt; joue le coup que l’ordinateur jouerait ensuite. &lt;b&gt;Annuler&lt;/b&gt; et &lt;b&gt;Rétablir&lt;/b&gt; reprennent des coups et les rejouent, et &lt;b&gt;Fichier &amp;gt; Recommencer&lt;/b&gt; remet le plateau tel qu’il a été distribué ou ouvert.</translation>
    </message>
    <message>
        <source>With &lt;b&gt;Move &amp;gt; Short Solutions&lt;/b&gt; checked, the computer follows a short plan: the fewest moves on boards of up to 16 cells, and a plan worked out in stages on larger ones. While it thinks, the window says WORKING!</source>
        <translation>Quand &lt;b&gt;Coups &amp;gt; Solutions courtes&lt;/b&gt; est coché, l’ordinateur suit un plan court : le moins de coups possible sur les plateaux de 16 cases au plus, et un plan établi par étapes sur les plus grands. Pendant qu’il réfléchit, la fenêtre affiche CALCUL…</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>On boards of up to 16 cells, &lt;b&gt;Best&lt;/b&gt; beside the move count is the fewest moves that solve the board as it was dealt or opened: the number to beat. It shows “...” while it is being worked out.</source>
        <translation>Sur les plateaux de 16 cases au plus, &lt;b&gt;Min&lt;/b&gt;, à côté du nombre de coups, indique le plus petit nombre de coups qui résout le plateau tel qu’il a été distribué ou ouvert : le score à battre. Il affiche «&#xa0;...&#xa0;» tant qu’il est en cours de calcul.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Slide a tile into the empty cell</source>
        <translation>Faire glisser une pièce dans la case vide</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>A new deal of the size in play</source>
        <translation>Nouvelle donne de la même taille</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <translation>Ctrl+Maj+Z, Ctrl+Y</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help</source>
        <translation>Cette aide</translation>
    </message>
    <message>
        <source>Ctrl+X, Ctrl+Q</source>
        <translation>Ctrl+X, Ctrl+Q</translation>
    </message>
    <message>
        <source>Exit, from any of the game&apos;s windows</source>
        <translation>Quitter, depuis n’importe quelle fenêtre du jeu</translation>
    </message>
    <message>
        <source>Alt and a menu&apos;s underlined letter open the menu; in a menu, the underlined letter or digit chooses the item.</source>
        <translation>Alt et la lettre soulignée d’un menu ouvrent ce menu ; dans un menu, la lettre ou le chiffre souligné choisit l’élément.</translation>
    </message>
    <message>
        <source>Your games and settings</source>
        <translation>Vos parties et vos réglages</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Save&lt;/b&gt; keeps a game in a &lt;i&gt;.puz&lt;/i&gt; file, and &lt;b&gt;File &amp;gt; Open&lt;/b&gt; or opening the file from your file manager brings it back. Close the window in the middle of a game and it is there again, moves and all, the next time you start Tilvane.</source>
        <translation>&lt;b&gt;Fichier &amp;gt; Enregistrer&lt;/b&gt; conserve une partie dans un fichier &lt;i&gt;.puz&lt;/i&gt; ; &lt;b&gt;Fichier &amp;gt; Ouvrir&lt;/b&gt;, ou l’ouverture du fichier depuis votre gestionnaire de fichiers, la fait revenir. Fermez la fenêtre en pleine partie : vous la retrouverez, coups compris, au prochain lancement de Tilvane.</translation>
    </message>
    <message>
        <source>Settings are kept in &lt;i&gt;~/.config/tilvane/tilvane.conf&lt;/i&gt;, the game in play in &lt;i&gt;~/.local/state/tilvane/kept-game.puz&lt;/i&gt;, and the tables behind Best in &lt;i&gt;~/.cache/tilvane&lt;/i&gt;, which can be deleted at any time. The manual page, &lt;i&gt;man tilvane&lt;/i&gt;, tells the rest.</source>
        <translation>Les réglages sont gardés dans &lt;i&gt;~/.config/tilvane/tilvane.conf&lt;/i&gt;, la partie en cours dans &lt;i&gt;~/.local/state/tilvane/kept-game.puz&lt;/i&gt; et les tables qui servent au minimum dans &lt;i&gt;~/.cache/tilvane&lt;/i&gt;, que l’on peut supprimer à tout moment. La page de manuel, &lt;i&gt;man tilvane&lt;/i&gt;, dit le reste.</translation>
    </message>
    <message>
        <source>Tilvane Help</source>
        <translation>Aide de Tilvane</translation>
    </message>
    <message>
        <source>Deal codes</source>
        <translation>Codes de donne</translation>
    </message>
    <message>
        <source>Every deal has a code, such as 4x4-K7Q2M9AB: the columns, x, the rows, a hyphen and 8 letters and digits. The same code deals the same board for everyone, on any computer and in any later version of Tilvane, since the board comes from the code by a fixed generator, the same in every version. &lt;b&gt;Edit &amp;gt; Copy Deal Code&lt;/b&gt; copies the code of the board in play; send it to a friend, who deals the same board with &lt;b&gt;File &amp;gt; Deal from Code&lt;/b&gt;, or by starting &lt;i&gt;tilvane --deal 4x4-K7Q2M9AB&lt;/i&gt;. A board opened from a file has no code.</source>
        <translation>Chaque donne a un code, par exemple 4x4-K7Q2M9AB : les colonnes, x, les lignes, un trait d’union et 8 lettres et chiffres. Le même code distribue le même plateau pour tout le monde, sur n’importe quel ordinateur et dans toute version ultérieure de Tilvane, car le plateau est tiré du code par un générateur fixe, le même dans toutes les versions. &lt;b&gt;Édition &amp;gt; Copier le code de donne&lt;/b&gt; copie le code du plateau en cours ; envoyez-le à un ami, qui distribuera le même plateau avec &lt;b&gt;Fichier &amp;gt; Donne depuis un code&lt;/b&gt; ou en lançant &lt;i&gt;tilvane --deal 4x4-K7Q2M9AB&lt;/i&gt;. Un plateau ouvert depuis un fichier n’a pas de code.</translation>
    </message>
    <message>
        <source>Time and records</source>
        <translation>Temps et records</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time&lt;/b&gt; starts with your first move, not with the deal, so you may look at a new board as long as you like, and stops on the move that solves it; the win box gives it to the thousandth of a second, with your speed in tiles a second and any record you set. A &lt;b&gt;*&lt;/b&gt; by the time marks a game that &lt;b&gt;AUTO&lt;/b&gt; or &lt;b&gt;Hint&lt;/b&gt; helped, that was restarted, or that was opened from a file or came back at the start: such a game counts in no record.</source>
        <translation>Le &lt;b&gt;Temps&lt;/b&gt; part de votre premier coup, pas de la donne – vous pouvez donc observer un nouveau plateau aussi longtemps que vous le voulez – et s’arrête sur le coup qui le résout ; le message de victoire l’indique au millième de seconde, avec votre vitesse en pièces par seconde et tout record que vous avez établi. Un &lt;b&gt;*&lt;/b&gt; à côté du temps signale une partie aidée par &lt;b&gt;AUTO&lt;/b&gt; ou &lt;b&gt;Indice&lt;/b&gt;, recommencée, ou bien ouverte depuis un fichier ou retrouvée au lancement : une telle partie ne compte pour aucun record.</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Statistics&lt;/b&gt; shows, for each size you have played, your best time and fewest moves, your best and current averages, all time and since Tilvane started, and plots of your last 100 solves.</source>
        <translation>&lt;b&gt;Fichier &amp;gt; Statistiques&lt;/b&gt; montre, pour chaque taille que vous avez jouée, votre meilleur temps et votre plus petit nombre de coups, vos meilleures moyennes et vos moyennes actuelles, au total et depuis le lancement de Tilvane, ainsi que les courbes de vos 100 dernières parties résolues.</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the deal code of the board in play</source>
        <translation>Copier le code de donne du plateau en cours</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Every game that ends is kept in &lt;i&gt;~/.local/share/tilvane/games.sqlite&lt;/i&gt;, and your records come from it: the best time and the fewest moves for each size, and the average of your last 5, 12, 50 and 100 games, leaving out the best and worst of them. Games that &lt;b&gt;AUTO&lt;/b&gt;, &lt;b&gt;Hint&lt;/b&gt; or &lt;b&gt;Restart&lt;/b&gt; helped, and games left unfinished, are kept but count in no record.</source>
        <translation>Chaque partie qui se termine est gardée dans &lt;i&gt;~/.local/share/tilvane/games.sqlite&lt;/i&gt;, d’où viennent vos records : le meilleur temps et le plus petit nombre de coups pour chaque taille, et la moyenne de vos 5, 12, 50 et 100 dernières parties, sans compter la meilleure ni la pire. Les parties aidées par &lt;b&gt;AUTO&lt;/b&gt;, &lt;b&gt;Indice&lt;/b&gt; ou &lt;b&gt;Recommencer&lt;/b&gt;, et les parties laissées inachevées, sont gardées mais ne comptent pour aucun record.</translation>
    </message>
    <message>
        <source>Games as a line of text</source>
        <translation>Parties en une ligne de texte</translation>
    </message>
    <message>
        <source>A whole game can be shared as one line of text, as speed players write games: the board it started from, its rows separated by /, 0 for the empty cell, then the moves, then the time of each move in milliseconds from the first, such as &lt;i&gt;1 2 3/5 6 8/4 7 0 D R2 U L2 [0 412 980 1200 1311 1500]&lt;/i&gt;. Each move is the letter of the way its tile slides into the empty cell, as the &lt;b&gt;L&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;U&lt;/b&gt; and &lt;b&gt;D&lt;/b&gt; buttons name it: L slides the tile right of the empty cell left into it, and R2 is two R moves. A deal code may stand in place of the board, and the letters may run together, as in RRDLLU.</source>
        <translation>Une partie entière peut se partager en une seule ligne de texte, à la manière des joueurs de vitesse : le plateau de départ, ses lignes séparées par /, avec 0 pour la case vide, puis les coups, puis le temps de chaque coup en millisecondes depuis le premier, par exemple &lt;i&gt;1 2 3/5 6 8/4 7 0 D R2 U L2 [0 412 980 1200 1311 1500]&lt;/i&gt;. Chaque coup est la lettre du sens dans lequel sa pièce glisse dans la case vide, d’après les initiales anglaises : L (left) pour la gauche, R (right) pour la droite, U (up) pour le haut et D (down) pour le bas, soit les boutons &lt;b&gt;G&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;, &lt;b&gt;H&lt;/b&gt; et &lt;b&gt;B&lt;/b&gt;. L fait donc glisser vers la gauche la pièce à droite de la case vide, et R2 vaut deux coups R. Un code de donne peut remplacer le plateau, et les lettres peuvent se suivre sans espace, comme dans RRDLLU.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edit &amp;gt; Copy Game&lt;/b&gt; copies the game in play as such a line, and &lt;b&gt;Edit &amp;gt; Paste Game&lt;/b&gt; opens the line on the clipboard as a new game, with its moves made, ready to be taken back with &lt;b&gt;Undo&lt;/b&gt;. A line that cannot be read is refused with the reason.</source>
        <translation type="vanished">&lt;b&gt;Édition &amp;gt; Copier la partie&lt;/b&gt; copie la partie en cours sous la forme d’une telle ligne, et &lt;b&gt;Édition &amp;gt; Coller la partie&lt;/b&gt; ouvre la ligne du presse-papiers comme une nouvelle partie, avec ses coups déjà joués, que l’on peut reprendre avec &lt;b&gt;Annuler&lt;/b&gt;. Une ligne qui ne peut pas être lue est refusée, motif à l’appui.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Maj+C</translation>
    </message>
    <message>
        <source>Copy the game in play as a line of text</source>
        <translation>Copier la partie en cours sous forme de ligne de texte</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Maj+V</translation>
    </message>
    <message>
        <source>Open the game on the clipboard</source>
        <translation>Ouvrir la partie du presse-papiers</translation>
    </message>
    <message>
        <source>&lt;b&gt;File &amp;gt; Replay Game…&lt;/b&gt; opens a saved game in a window of its own and plays it again, move by move: step with ← and →, jump with Home, End or the slider, and &lt;b&gt;Play&lt;/b&gt; (Space) at your own pace, when the game kept its times, or at ½× to 4×. On boards of up to 16 cells, &lt;b&gt;Review&lt;/b&gt; sets every move against the fewest possible and lists the slips, the moves that took the goal further away, each costing two moves; a click on one takes the replay there. On larger boards it plots a lower bound of the moves left.</source>
        <translation>&lt;b&gt;Fichier &amp;gt; Revoir la partie…&lt;/b&gt; ouvre une partie enregistrée dans une fenêtre à part et la rejoue coup par coup : avancez ou reculez avec ← et →, sautez avec Début, Fin ou le curseur, et &lt;b&gt;Lecture&lt;/b&gt; (Espace) la fait défiler à votre propre rythme, si la partie a gardé ses temps, ou de ½× à 4×. Sur les plateaux de 16 cases au plus, &lt;b&gt;Analyser&lt;/b&gt; compare chaque coup au minimum possible et liste les faux pas, ces coups qui ont éloigné du but et qui coûtent chacun deux coups ; un clic sur l’un d’eux y amène la relecture. Sur les plateaux plus grands, l’analyse trace une borne inférieure des coups restants.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Move &amp;gt; Controls&lt;/b&gt; holds three choices of how your hand moves tiles, each off at first and kept for the next start. &lt;b&gt;Slide Whole Lines&lt;/b&gt;: a click on any tile in the empty cell&apos;s row or column slides it, and every tile between it and the empty cell, a cell towards the empty cell in one motion. Each tile counts as a move, and &lt;b&gt;Undo&lt;/b&gt; takes them back one at a time.</source>
        <translation>&lt;b&gt;Coups &amp;gt; Commandes&lt;/b&gt; propose trois façons de déplacer les pièces à la main, toutes désactivées au départ et gardées pour le prochain lancement. &lt;b&gt;Glisser des lignes entières&lt;/b&gt; : un clic sur n’importe quelle pièce de la ligne ou de la colonne de la case vide la fait glisser d’un cran vers la case vide, avec toutes les pièces qui les séparent, en un seul mouvement. Chaque pièce compte pour un coup, et &lt;b&gt;Annuler&lt;/b&gt; les reprend une à une.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Move Tiles by Hovering&lt;/b&gt;: moving the pointer onto a tile in the empty cell&apos;s row or column moves it as a click would, a whole line with the choice above. Nothing moves while a menu or a box is open, while &lt;b&gt;AUTO&lt;/b&gt; plays, or while another window is in front.</source>
        <translation>&lt;b&gt;Déplacer les pièces au survol&lt;/b&gt; : amener le pointeur sur une pièce de la ligne ou de la colonne de la case vide la déplace comme un clic, toute la ligne avec le choix précédent. Rien ne bouge tant qu’un menu ou une boîte de dialogue est ouvert, qu’&lt;b&gt;AUTO&lt;/b&gt; joue ou qu’une autre fenêtre est au premier plan.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Arrow Keys Move the Blank&lt;/b&gt;: an arrow key names the way the empty cell goes rather than the way the tile slides, so Left slides the tile on the empty cell&apos;s left to the right. The &lt;b&gt;L&lt;/b&gt;, &lt;b&gt;R&lt;/b&gt;, &lt;b&gt;U&lt;/b&gt; and &lt;b&gt;D&lt;/b&gt; buttons keep their meaning.</source>
        <translation>&lt;b&gt;Les flèches déplacent la case vide&lt;/b&gt; : une flèche indique le sens où va la case vide plutôt que celui où glisse la pièce ; ainsi, la flèche gauche fait glisser vers la droite la pièce à gauche de la case vide. Les boutons &lt;b&gt;G&lt;/b&gt;, &lt;b&gt;D&lt;/b&gt;, &lt;b&gt;H&lt;/b&gt; et &lt;b&gt;B&lt;/b&gt; gardent leur sens.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Edit &amp;gt; Copy Game&lt;/b&gt; copies the game in play as such a line, and &lt;b&gt;Edit &amp;gt; Paste Game&lt;/b&gt; opens the line on the clipboard: a board alone as a new game, a board with moves as a replay. A line that cannot be read is refused with the reason.</source>
        <translation>&lt;b&gt;Édition &amp;gt; Copier la partie&lt;/b&gt; copie la partie en cours sous la forme d’une telle ligne, et &lt;b&gt;Édition &amp;gt; Coller la partie&lt;/b&gt; ouvre la ligne du presse-papiers : un plateau seul comme une nouvelle partie, un plateau suivi de coups comme une partie à revoir. Une ligne qui ne peut pas être lue est refusée, motif à l’appui.</translation>
    </message>
    <message>
        <source>The win box&apos;s &lt;b&gt;Replay&lt;/b&gt; and &lt;b&gt;Review&lt;/b&gt; do the same for the game just won, and so does the list of games in &lt;b&gt;File &amp;gt; Statistics&lt;/b&gt; for any game kept.</source>
        <translation>&lt;b&gt;Revoir&lt;/b&gt; et &lt;b&gt;Analyser&lt;/b&gt;, dans la fenêtre de victoire, font de même pour la partie qui vient d’être gagnée, et la liste des parties de &lt;b&gt;Fichier &amp;gt; Statistiques&lt;/b&gt; pour toute partie conservée.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>A soft sound goes with each slide, one for a whole line of tiles, and a short chord with a solved board. &lt;b&gt;View &amp;gt; Sound&lt;/b&gt; turns them off and on, and is remembered; starting &lt;i&gt;tilvane --mute&lt;/i&gt; plays without them this time only. Without a sound device the game plays on in silence.</source>
        <translation>Un son doux accompagne chaque glissement, un seul pour toute une ligne de pièces, et un bref accord salue un plateau résolu. &lt;b&gt;Affichage &amp;gt; Son&lt;/b&gt; coupe et remet les sons, et ce choix est gardé ; lancer &lt;i&gt;tilvane --mute&lt;/i&gt; joue sans eux cette fois seulement. Sans périphérique audio, le jeu continue en silence.</translation>
    </message>
    <message>
        <source>How the board looks</source>
        <translation>L’aspect du plateau</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Classic&lt;/b&gt; draws the board as it always was, and &lt;b&gt;View &amp;gt; Modern&lt;/b&gt; with rounded tiles after your desktop&apos;s light or dark colours. &lt;b&gt;View &amp;gt; Colours&lt;/b&gt; colours the tiles: &lt;b&gt;Plain&lt;/b&gt; leaves them alike, &lt;b&gt;By Row&lt;/b&gt; gives each row its own colour, and &lt;b&gt;Fringe&lt;/b&gt; colours them by the groups the computer solves them in: each row from the top but the last two, then the last two rows a column at a time from the left, then the last 2 × 2. A tile keeps its colour wherever it goes, so the colours show where each one belongs and what to solve next.</source>
        <translation>&lt;b&gt;Affichage &amp;gt; Classique&lt;/b&gt; dessine le plateau tel qu’il a toujours été, et &lt;b&gt;Affichage &amp;gt; Moderne&lt;/b&gt; avec des pièces arrondies aux couleurs claires ou sombres de votre bureau. &lt;b&gt;Affichage &amp;gt; Couleurs&lt;/b&gt; colore les pièces&#xa0;: &lt;b&gt;Unies&lt;/b&gt; les laisse toutes pareilles, &lt;b&gt;Par ligne&lt;/b&gt; donne à chaque ligne sa couleur, et &lt;b&gt;Bordure&lt;/b&gt; les colore selon les groupes dans lesquels l’ordinateur les résout&#xa0;: chaque ligne depuis le haut sauf les deux dernières, puis les deux dernières lignes colonne par colonne depuis la gauche, puis le dernier carré de 2 × 2. Une pièce garde sa couleur où qu’elle aille&#xa0;: les couleurs montrent où chacune va et ce qu’il reste à résoudre.</translation>
    </message>
    <message>
        <source>&lt;b&gt;View &amp;gt; Tiles&lt;/b&gt; puts a picture on the tiles in place of their numbers: &lt;b&gt;Picture&lt;/b&gt; shows the picture chosen last; &lt;b&gt;Harbour&lt;/b&gt;, &lt;b&gt;Hills&lt;/b&gt; and &lt;b&gt;Balloons&lt;/b&gt; are drawn by Tilvane itself; and &lt;b&gt;Choose Picture…&lt;/b&gt; takes one of your own, any image Tilvane can read, cut to the board&apos;s shape from its middle. With &lt;b&gt;Show Numbers&lt;/b&gt; checked, each tile keeps a small number in its corner. &lt;b&gt;Numbers&lt;/b&gt; gives the tiles their numbers back, as a picture that can no longer be read does by itself, with a word in the status bar.</source>
        <translation>&lt;b&gt;Affichage &amp;gt; Pièces&lt;/b&gt; met une image sur les pièces à la place de leurs nombres&#xa0;: &lt;b&gt;Image&lt;/b&gt; montre l’image choisie en dernier&#xa0;; &lt;b&gt;Port&lt;/b&gt;, &lt;b&gt;Collines&lt;/b&gt; et &lt;b&gt;Montgolfières&lt;/b&gt; sont dessinées par Tilvane lui-même&#xa0;; et &lt;b&gt;Choisir une image…&lt;/b&gt; en prend une des vôtres, toute image que Tilvane sait lire, découpée depuis son centre à la forme du plateau. Quand &lt;b&gt;Afficher les nombres&lt;/b&gt; est coché, chaque pièce garde un petit nombre dans son coin. &lt;b&gt;Nombres&lt;/b&gt; rend leurs nombres aux pièces, comme le fait d’elle-même une image qui ne peut plus être lue, avec un mot dans la barre d’état.</translation>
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
        <translation>Votre partie ne peut pas être gardée pour le prochain lancement : son dossier n’est pas accessible en écriture.</translation>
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
        <translation>MANUEL</translation>
    </message>
    <message>
        <source>Moves:</source>
        <translation>Coups&#xa0;:</translation>
    </message>
    <message>
        <source>L</source>
        <extracomment>One letter on a small button: slides the tile beside the empty cell left.</extracomment>
        <translation>G</translation>
    </message>
    <message>
        <source>R</source>
        <extracomment>One letter on a small button: slides the tile beside the empty cell right.</extracomment>
        <translation>D</translation>
    </message>
    <message>
        <source>U</source>
        <extracomment>One letter on a small button: slides the tile beside the empty cell up.</extracomment>
        <translation>H</translation>
    </message>
    <message>
        <source>D</source>
        <extracomment>One letter on a small button: slides the tile beside the empty cell down.</extracomment>
        <translation>B</translation>
    </message>
    <message>
        <source>Best:</source>
        <extracomment>Caption of the fewest moves that solve the board, beside the move count.</extracomment>
        <translation>Min&#xa0;:</translation>
    </message>
    <message>
        <source>The fewest moves that solve this board as it was dealt or opened</source>
        <translation>Le plus petit nombre de coups qui résout ce plateau tel qu’il a été distribué ou ouvert</translation>
    </message>
    <message>
        <source>WORKING!</source>
        <extracomment>Shown in large capitals while the computer works out its moves.</extracomment>
        <translation>CALCUL…</translation>
    </message>
    <message>
        <source>%1 X %2</source>
        <extracomment>The board size caption over the board, columns by rows: &quot;4 X 4&quot;. &quot;X&quot; stands for &quot;by&quot;.</extracomment>
        <translation>%1 X %2</translation>
    </message>
    <message>
        <source>No moves can solve this board.</source>
        <translation>Aucune suite de coups ne résout ce plateau.</translation>
    </message>
    <message>
        <source>Manual play: stop the computer</source>
        <translation>Jeu manuel : arrêter l’ordinateur</translation>
    </message>
    <message>
        <source>Auto-play: let the computer finish</source>
        <translation>Jeu automatique : laisser l’ordinateur finir</translation>
    </message>
    <message>
        <source>Slide left</source>
        <translation>Glisser vers la gauche</translation>
    </message>
    <message>
        <source>Slide right</source>
        <translation>Glisser vers la droite</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Glisser vers le haut</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Glisser vers le bas</translation>
    </message>
    <message>
        <source>Slides the tile beside the empty cell into it</source>
        <translation>Fait glisser dans la case vide la pièce voisine</translation>
    </message>
    <message>
        <source>Board size</source>
        <translation>Taille du plateau</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Coups : %1</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Minimum : %1</translation>
    </message>
    <message>
        <source>Working out the moves</source>
        <translation>L’ordinateur calcule</translation>
    </message>
    <message>
        <source>Best: being worked out</source>
        <translation>Minimum : en cours de calcul</translation>
    </message>
    <message>
        <source>Best: no moves can solve this board</source>
        <translation>Minimum : aucun coup ne résout ce plateau</translation>
    </message>
    <message>
        <source>Best: not known</source>
        <translation>Minimum : inconnu</translation>
    </message>
    <message>
        <source>Time:</source>
        <extracomment>Caption of the play clock&apos;s time, which starts at the first move and stops at the solve.</extracomment>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>The play clock&apos;s name for a screen reader, which reads the time after it.</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Assisted</source>
        <extracomment>A screen reader&apos;s name for the &quot;*&quot; by the time.</extracomment>
        <translation>Partie assistée</translation>
    </message>
    <message>
        <source>Assisted: AUTO or Hint moved, or the game was restarted or opened</source>
        <translation>Partie assistée : AUTO ou Indice a joué, ou la partie a été recommencée ou ouverte</translation>
    </message>
</context>
<context>
    <name>PlayerMessages</name>
    <message>
        <source>The system reports “%1”.</source>
        <translation>Le système indique «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>There is no file of that name.</source>
        <translation>Aucun fichier ne porte ce nom.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not an ordinary file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Vous n’avez pas le droit de le lire.</translation>
    </message>
    <message>
        <source>It is not a Tilvane game.</source>
        <translation>Ce n’est pas une partie Tilvane.</translation>
    </message>
    <message>
        <source>The saved game is damaged: the file is empty.</source>
        <translation>La partie enregistrée est abîmée : le fichier est vide.</translation>
    </message>
    <message>
        <source>The saved game is damaged: the file is cut short.</source>
        <translation>La partie enregistrée est abîmée : le fichier est tronqué.</translation>
    </message>
    <message>
        <source>The saved game is damaged: its tiles are not each there once.</source>
        <translation>La partie enregistrée est abîmée : ses pièces n’y figurent pas chacune une fois.</translation>
    </message>
    <message>
        <source>The saved game is damaged: its move count is above 32767.</source>
        <translation>La partie enregistrée est abîmée : son nombre de coups dépasse 32767.</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>That is the name of a folder.</source>
        <translation>C’est le nom d’un dossier.</translation>
    </message>
    <message>
        <source>You do not have permission to save there.</source>
        <translation>Vous n’avez pas le droit d’enregistrer à cet endroit.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>ALERT</source>
        <extracomment>The title of a box that tells of an error; one word, in capitals.</extracomment>
        <translation>ALERTE</translation>
    </message>
    <message>
        <source>Error reading %1.
%2</source>
        <translation>Erreur de lecture de %1.
%2</translation>
    </message>
    <message>
        <source>Error saving %1.
%2</source>
        <translation>Erreur d’enregistrement de %1.
%2</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Revoir</translation>
    </message>
    <message>
        <source>Re&amp;view</source>
        <translation>A&amp;nalyser</translation>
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
        <translation>Plateau</translation>
    </message>
</context>
<context>
    <name>ReplayWindow</name>
    <message>
        <source>This game has no moves to replay.</source>
        <translation>Cette partie n’a aucun coup à rejouer.</translation>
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
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moves</source>
        <translation>
            <numerusform>%n coup</numerusform>
            <numerusform>%n coups</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the fewest possible was at least %2.</source>
        <translation>%1 ; le minimum possible était d’au moins %2.</translation>
    </message>
    <message>
        <source>%1; the fewest possible was %2; no slips.</source>
        <translation>%1 ; le minimum possible était de %2 ; aucun faux pas.</translation>
    </message>
    <message numerus="yes">
        <source>%n slip costs</source>
        <translation>
            <numerusform>%n faux pas coûte</numerusform>
            <numerusform>%n faux pas coûtent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n slips cost</source>
        <translation>
            <numerusform>%n faux pas coûte</numerusform>
            <numerusform>%n faux pas coûtent</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; the fewest possible was %2; %3 %4.</source>
        <translation type="vanished">%1 ; le minimum possible était de %2 ; %3 %4.</translation>
    </message>
    <message>
        <source>Move %1: %2, after the board was solved, cost %3</source>
        <translation>Coup %1 : %2, plateau déjà résolu, coûte %3</translation>
    </message>
    <message>
        <source>Move %1: %2, better %3, cost %4</source>
        <translation>Coup %1 : %2, mieux %3, coûte %4</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: its start board is not one the game can solve.</source>
        <translation>Cette partie ne peut pas être analysée : son plateau de départ n’est pas de ceux que le jeu sait résoudre.</translation>
    </message>
    <message>
        <source>This game cannot be reviewed: move %1 has no tile to slide.</source>
        <translation>Cette partie ne peut pas être analysée : le coup %1 n’a aucune pièce à faire glisser.</translation>
    </message>
    <message>
        <source>Replay Game</source>
        <translation>Revoir la partie</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>|◀</source>
        <translation>|◀</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>◀</source>
        <translation>◀</translation>
    </message>
    <message>
        <source>Step back</source>
        <translation>Reculer d’un coup</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>Step forward</source>
        <translation>Avancer d’un coup</translation>
    </message>
    <message>
        <source>▶|</source>
        <translation>▶|</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>Player&apos;s pace</source>
        <translation>Rythme du joueur</translation>
    </message>
    <message>
        <source>Sp&amp;eed:</source>
        <translation>&amp;Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Analyser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Positions reviewed</source>
        <translation>Positions analysées</translation>
    </message>
    <message>
        <source>Slips</source>
        <translation>Faux pas</translation>
    </message>
    <message>
        <source>Moves left</source>
        <translation>Coups restants</translation>
    </message>
    <message>
        <source>Move %1 of %2</source>
        <translation>Coup %1 sur %2</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps : %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Reviewing…</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <source>The review was cancelled.</source>
        <translation>L’analyse a été annulée.</translation>
    </message>
    <message>
        <source>Fewest left</source>
        <translation>Minimum restant</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Idéal</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>Borne inférieure</translation>
    </message>
    <message>
        <source>%1, and %2 more at the fewest to finish</source>
        <translation>%1, et au moins %2 de plus pour finir</translation>
    </message>
    <message>
        <source>%1; the fewest possible was %2; %3 %4 (each slip costs 2: one move away from the goal and one back).</source>
        <extracomment>Each slip takes the goal a move further away, and another move brings it back.</extracomment>
        <translation>%1 ; le minimum possible était de %2 ; %3 %4 (chaque faux pas coûte 2 : un coup qui éloigne du but et un pour revenir).</translation>
    </message>
</context>
<context>
    <name>SolvePlot</name>
    <message>
        <source>No solves to show yet.</source>
        <translation>Aucune partie résolue pour l’instant.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Choose a board from the Type menu.</source>
        <translation>Choisissez un plateau dans le menu Plateau.</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Export Games</source>
        <translation>Exporter les parties</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4.</source>
        <translation>%1 : %2, %3, %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n solved</source>
        <translation>
            <numerusform>%n résolue</numerusform>
            <numerusform>%n résolues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n assisted</source>
        <translation>
            <numerusform>%n assistée</numerusform>
            <numerusform>%n assistées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <translation>
            <numerusform>%n abandonnée</numerusform>
            <numerusform>%n abandonnées</numerusform>
        </translation>
    </message>
    <message>
        <source>Best speed: %1 tiles a second.</source>
        <translation>Meilleure vitesse : %1 pièces par seconde.</translation>
    </message>
    <message>
        <source>No solves to show yet.</source>
        <translation>Aucune partie résolue pour l’instant.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of the last %n solves, from %2 to %3; the latest %4.</source>
        <translation>
            <numerusform>%1 de %n partie résolue : de %2 à %3, et %4 pour la dernière.</numerusform>
            <numerusform>%1 des %n dernières parties résolues : de %2 à %3, et %4 pour la dernière.</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Board size:</source>
        <translation>&amp;Taille du plateau&#xa0;:</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Assisted and abandoned games are left out of the plots and the averages.</source>
        <translation>Les parties assistées et abandonnées ne figurent ni dans les courbes ni dans les moyennes.</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>The games could not be exported: %1</source>
        <translation>Les parties n’ont pas pu être exportées : %1</translation>
    </message>
    <message>
        <source>Board in play: %1</source>
        <translation>Plateau en cours : %1</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Au total</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Cette session</translation>
    </message>
    <message>
        <source>Time, all time</source>
        <translation>Temps, au total</translation>
    </message>
    <message>
        <source>Moves, all time</source>
        <translation>Coups, au total</translation>
    </message>
    <message>
        <source>Time, this session</source>
        <translation>Temps, cette session</translation>
    </message>
    <message>
        <source>Moves, this session</source>
        <translation>Coups, cette session</translation>
    </message>
    <message>
        <source>Best single</source>
        <translation>Meilleure partie</translation>
    </message>
    <message>
        <source>Best average of %1</source>
        <translation>Meilleure moyenne sur %1</translation>
    </message>
    <message>
        <source>Current average of %1</source>
        <translation>Moyenne actuelle sur %1</translation>
    </message>
    <message>
        <source>Average of %1</source>
        <translation>Moyenne sur %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne simple</translation>
    </message>
    <message>
        <source>Replay Game</source>
        <translation>Revoir la partie</translation>
    </message>
    <message>
        <source>This game cannot be read back: your games database is not open.</source>
        <translation>Cette partie ne peut pas être relue : votre base de parties n’est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>TileFaces</name>
    <message>
        <source>The picture %1 cannot be read: the tiles show their numbers.</source>
        <extracomment>In the status bar, when the picture chosen for the tiles is missing or is no picture.</extracomment>
        <translation>L’image %1 ne peut pas être lue&#xa0;: les pièces affichent leurs nombres.</translation>
    </message>
</context>
<context>
    <name>WinDetails</name>
    <message>
        <source>Solved in one move.</source>
        <translation>Résolu en un coup.</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Résolu en %n coup.</numerusform>
            <numerusform>Résolu en %n coups.</numerusform>
        </translation>
    </message>
    <message>
        <source>That is the fewest possible.</source>
        <translation>Impossible de faire mieux.</translation>
    </message>
    <message>
        <source>The fewest possible is %1.</source>
        <translation>Le minimum possible est de %1.</translation>
    </message>
    <message>
        <source>The computer made one move.</source>
        <translation>L’ordinateur a joué un coup.</translation>
    </message>
    <message numerus="yes">
        <source>The computer made %n moves.</source>
        <translation>
            <numerusform>L’ordinateur a joué %n coup.</numerusform>
            <numerusform>L’ordinateur a joué %n coups.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved in one move, a hint.</source>
        <translation>Résolu en un coup, donné par un indice.</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves, the last of them a hint.</source>
        <translation>
            <numerusform>Résolu en %n coup, le dernier donné par un indice.</numerusform>
            <numerusform>Résolu en %n coups, le dernier donné par un indice.</numerusform>
        </translation>
    </message>
</context>
</TS>
