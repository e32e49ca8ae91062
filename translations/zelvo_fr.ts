<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BestScoresForm</name>
    <message>
        <source>No scored game has ended at this level yet.</source>
        <translation>Aucune partie comptée n&apos;est encore terminée à ce niveau.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;Shapes</source>
        <translation>&amp;Formes</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Revoir</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Donne</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>The arrow keys move the cursor; Space or Enter removes its group.</source>
        <translation>Les flèches déplacent le curseur ; Espace ou Entrée retire son groupe.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
</context>
<context>
    <name>BoardGeometry</name>
    <message>
        <source>Size = %1 x %2</source>
        <translation>Taille = %1 x %2</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Empty</source>
        <translation>Vide</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>%1, group of %2</source>
        <translation>%1, groupe de %2</translation>
    </message>
    <message>
        <source>Game over. Final score %1</source>
        <translation>Partie terminée. Score final %1</translation>
    </message>
</context>
<context>
    <name>BuiltInNames</name>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagone</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Bolt</source>
        <translation>Éclair</translation>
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
        <translation>Joker et bombe</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Double Score Bouns!</source>
        <translation>Score doublé !</translation>
    </message>
    <message>
        <source>You cleared the board!</source>
        <translation>Vous avez vidé le plateau !</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée !</translation>
    </message>
    <message>
        <source>Your final score is %1</source>
        <translation>Votre score final est de %1</translation>
    </message>
    <message>
        <source>Save your score on the web?</source>
        <translation>Enregistrer votre score sur le Web ?</translation>
    </message>
    <message>
        <source>This was a practice game: a move was taken back, so no best score is stored and the score cannot be saved on the web.</source>
        <translation>C&apos;était une partie d&apos;entraînement : un coup a été annulé, aucun meilleur score n&apos;est donc enregistré et le score ne peut pas être enregistré sur le Web.</translation>
    </message>
    <message>
        <source>Your score is number %1 in the table of best scores for %2 shapes.</source>
        <translation>Votre score est numéro %1 du tableau des meilleurs scores pour %2 formes.</translation>
    </message>
    <message>
        <source>To set a custom size simply resize the game window.</source>
        <translation>Pour une taille personnalisée, redimensionnez simplement la fenêtre du jeu.</translation>
    </message>
    <message>
        <source>The game of Zelvo</source>
        <translation>Le jeu Zelvo</translation>
    </message>
    <message>
        <source>The rules of the game are simple.</source>
        <translation>Les règles du jeu sont simples.</translation>
    </message>
    <message>
        <source>Match two or more like objects to remove them from the screen. The more objects you can remove in a single turn, the more points you get.</source>
        <translation>Associez deux objets identiques ou plus pour les retirer de l&apos;écran. Plus vous retirez d&apos;objets en un seul coup, plus vous gagnez de points.</translation>
    </message>
    <message>
        <source>Your score doubles if you clear the entire screen.</source>
        <translation>Votre score double si vous videz tout l&apos;écran.</translation>
    </message>
    <message>
        <source>When you remove objects, the objects from above fall down. If you clear an entire column, the objects to the right move to fill the empty column.</source>
        <translation>Quand vous retirez des objets, les objets du dessus tombent. Si vous videz une colonne entière, les objets à sa droite se décalent pour combler la colonne vide.</translation>
    </message>
    <message>
        <source>The game is over when there are no more object groups to be removed.</source>
        <translation>La partie est terminée quand il ne reste plus de groupes d&apos;objets à retirer.</translation>
    </message>
    <message>
        <source>You can reset the game by clicking the RESET button or by changing the number of shapes to display.</source>
        <translation>Vous pouvez recommencer la partie en cliquant sur le bouton NOUVEAU ou en changeant le nombre de formes affichées.</translation>
    </message>
    <message>
        <source>This WILD shape can match any other shape it is touching.</source>
        <translation>Cette forme JOKER s&apos;associe à toute autre forme qu&apos;elle touche.</translation>
    </message>
    <message>
        <source>This BOMB will clear all of a randomly selected shape from the screen. No points are earned.</source>
        <translation>Cette BOMBE retire de l&apos;écran toutes les formes d&apos;un type choisi au hasard. Aucun point n&apos;est gagné.</translation>
    </message>
    <message>
        <source>This was a practice game: a hint was taken, so no best score is stored and the score cannot be saved on the web.</source>
        <translation>C'était une partie d'entraînement : un indice a été pris, aucun meilleur score n'est donc enregistré et le score ne peut pas être enregistré sur le Web.</translation>
    </message>
</context>
<context>
    <name>CounterAccessible</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>DealDialog</name>
    <message>
        <source>Select Deal</source>
        <translation>Choisir une donne</translation>
    </message>
    <message>
        <source>Deal number (1 to 2,147,483,647):</source>
        <translation>Numéro de donne (1 à 2 147 483 647) :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no deal number: a deal number is a whole number from 1 to 2,147,483,647.</source>
        <translation>« %1 » n&apos;est pas un numéro de donne : un numéro de donne est un nombre entier de 1 à 2 147 483 647.</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>The shapes can be any icon or picture of the type .ico, .bmp, .gif or .jpg, and also of the type %1. To change the image double click on it and select the new picture. Pictures are kept in their original format unless they are larger than 64x64. In those cases they are converted to smaller images in .BMP format. Pictures of the other types are always converted, small ones with transparent parts to .ICO. Any of the 12 images can be changed. It is best to choose images that are between 32x32 and 64x64 in order to retain any transparancy they may have. Using square images prevents distortion. All images are sized to fit the user&apos;s screen.</source>
        <translation>Les formes peuvent être n&apos;importe quelle icône ou image de type .ico, .bmp, .gif ou .jpg, ainsi que de type %1. Pour changer une image, double-cliquez dessus et choisissez la nouvelle image. Les images gardent leur format d&apos;origine sauf si elles dépassent 64x64. Elles sont alors converties en images plus petites au format .BMP. Les images des autres types sont toujours converties, les petites qui ont des parties transparentes en .ICO. Chacune des 12 images peut être changée. Il vaut mieux choisir des images entre 32x32 et 64x64 pour conserver leur transparence. Des images carrées évitent la déformation. Toutes les images sont mises à l&apos;échelle de l&apos;écran.</translation>
    </message>
    <message>
        <source>Enter the name for the new set of shapes</source>
        <translation>Entrez le nom du nouveau jeu de formes</translation>
    </message>
    <message>
        <source>New Shapes</source>
        <translation>Nouvelles formes</translation>
    </message>
    <message>
        <source>Enter the new name for this set of shapes</source>
        <translation>Entrez le nouveau nom de ce jeu de formes</translation>
    </message>
    <message>
        <source>Rename Shapes</source>
        <translation>Renommer les formes</translation>
    </message>
    <message>
        <source>The name can not contain any of<byte value="xd"/>the following characters.<byte value="xd"/><byte value="xd"/>:  \  /  *  ?  &lt;  &gt;  |</source>
        <translation>Le nom ne peut contenir aucun<byte value="xd"/>des caractères suivants.<byte value="xd"/><byte value="xd"/>:  \  /  *  ?  &lt;  &gt;  |</translation>
    </message>
    <message>
        <source>The name can not start with a full stop.</source>
        <translation>Le nom ne peut pas commencer par un point.</translation>
    </message>
    <message>
        <source>That name is already in use by another set of shapes.</source>
        <translation>Ce nom est déjà utilisé par un autre jeu de formes.</translation>
    </message>
    <message>
        <source>Although this is a valid name for this set of shapes, it is too long for the list box and may be confusing to other users.</source>
        <translation>Ce nom est valable pour ce jeu de formes, mais il est trop long pour la liste et peut dérouter d&apos;autres utilisateurs.</translation>
    </message>
    <message>
        <source>Save Changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>This file can not be read as a picture:<byte value="xd"/>%1</source>
        <translation>Ce fichier ne peut pas être lu comme une image :<byte value="xd"/>%1</translation>
    </message>
</context>
<context>
    <name>GameForm</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>This replay does not match its score</source>
        <translation>Cette partie rejouée ne correspond pas à son score</translation>
    </message>
</context>
<context>
    <name>GameMenus</name>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Best Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Play Sounds</source>
        <translation>Jouer les sons</translation>
    </message>
    <message>
        <source>Change Sounds</source>
        <translation>Changer les sons</translation>
    </message>
    <message>
        <source>About The Sound Control</source>
        <translation>À propos du contrôle des sons</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Select Pictures</source>
        <translation>Choisir les images</translation>
    </message>
    <message>
        <source>Size = 32 x 32</source>
        <translation>Taille = 32 x 32</translation>
    </message>
    <message>
        <source>Select Size</source>
        <translation>Choisir la taille</translation>
    </message>
    <message>
        <source>32 x 32 (default)</source>
        <translation>32 x 32 (par défaut)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Color Background</source>
        <translation>Fond en couleur</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Written By Lars Vantreo</source>
        <translation>Écrit par Lars Vantreo</translation>
    </message>
    <message>
        <source>Select Deal...</source>
        <translation>Choisir une donne...</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Démonstration</translation>
    </message>
</context>
<context>
    <name>PicDialog</name>
    <message>
        <source>Usable Images (%1)</source>
        <translation>Images utilisables (%1)</translation>
    </message>
</context>
<context>
    <name>PicEditForm</name>
    <message>
        <source>Select Your Pictures</source>
        <translation>Choisissez vos images</translation>
    </message>
    <message>
        <source>Helpful Information</source>
        <translation>Informations utiles</translation>
    </message>
    <message>
        <source>Enlargements</source>
        <translation>Agrandissements</translation>
    </message>
    <message>
        <source>Move mouse over any image to view enlargements</source>
        <translation>Passez la souris sur une image pour la voir agrandie</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete This Set</source>
        <translation>Supprimer ce jeu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Error: %1, %2</source>
        <translation>Erreur : %1, %2</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
    <message>
        <source>Enlargement at 40 x 40</source>
        <translation>Agrandissement à 40 x 40</translation>
    </message>
    <message>
        <source>Enlargement at 48 x 48</source>
        <translation>Agrandissement à 48 x 48</translation>
    </message>
</context>
<context>
    <name>PicForm</name>
    <message>
        <source>Select Your Pictures</source>
        <translation>Choisissez vos images</translation>
    </message>
    <message>
        <source>Get More Shapes</source>
        <translation>Plus de formes</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PictureCell</name>
    <message>
        <source>Picture %1, %2</source>
        <translation>Image %1, %2</translation>
    </message>
</context>
<context>
    <name>RulesForm</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
</context>
<context>
    <name>SetListBox</name>
    <message>
        <source>Picture sets</source>
        <translation>Jeux d'images</translation>
    </message>
</context>
<context>
    <name>SetSaver</name>
    <message>
        <source>Cannot copy %1.</source>
        <translation>Impossible de copier %1.</translation>
    </message>
    <message>
        <source>Cannot write %1.</source>
        <translation>Impossible d&apos;écrire %1.</translation>
    </message>
</context>
<context>
    <name>StatusStrip</name>
    <message>
        <source>Reset</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Entraînement</translation>
    </message>
    <message>
        <source>A move was taken back: this game stores no best score.</source>
        <translation>Un coup a été annulé : cette partie n&apos;enregistre aucun meilleur score.</translation>
    </message>
    <message>
        <source>Deal %1</source>
        <translation>Donne %1</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Tuiles restantes</translation>
    </message>
    <message>
        <source>The tiles on the board and those still to come</source>
        <translation>Les tuiles du plateau et celles encore à venir</translation>
    </message>
    <message>
        <source>Move points</source>
        <translation>Points du coup</translation>
    </message>
    <message>
        <source>The points of the last move</source>
        <translation>Les points du dernier coup</translation>
    </message>
    <message>
        <source>The points of this game</source>
        <translation>Les points de cette partie</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Meilleur score</translation>
    </message>
    <message>
        <source>The best score at this number of shapes</source>
        <translation>Le meilleur score avec ce nombre de formes</translation>
    </message>
    <message>
        <source>Number of shapes</source>
        <translation>Nombre de formes</translation>
    </message>
    <message>
        <source>Choosing another number deals a new game</source>
        <translation>Un autre nombre lance une nouvelle partie</translation>
    </message>
    <message>
        <source>Deals a new game</source>
        <translation>Lance une nouvelle partie</translation>
    </message>
    <message>
        <source>Shows the rules of the game</source>
        <translation>Affiche les règles du jeu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Hint taken: this game stores no best score.</source>
        <translation>Un indice a été pris : cette partie n'enregistre aucun meilleur score.</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>move the cursor over the board</source>
        <translation>déplacer le curseur sur le plateau</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>remove the group at the cursor</source>
        <translation>retirer le groupe sous le curseur</translation>
    </message>
    <message>
        <source>F2, Ctrl+N</source>
        <translation>F2, Ctrl+N</translation>
    </message>
    <message>
        <source>a new deal</source>
        <translation>nouvelle donne</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>show these rules</source>
        <translation>afficher ces règles</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>undo the last move</source>
        <translation>annuler le dernier coup</translation>
    </message>
    <message>
        <source>Ctrl+Y, Ctrl+Shift+Z</source>
        <translation>Ctrl+Y, Ctrl+Maj+Z</translation>
    </message>
    <message>
        <source>redo the move taken back</source>
        <translation>rétablir le coup annulé</translation>
    </message>
    <message>
        <source>Alt+G</source>
        <translation>Alt+G</translation>
    </message>
    <message>
        <source>open the Game menu</source>
        <translation>ouvrir le menu « Jeu »</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>a hint: the group the solver rates best</source>
        <translation>un indice : le groupe que le solveur juge le meilleur</translation>
    </message>
</context>
</TS>
