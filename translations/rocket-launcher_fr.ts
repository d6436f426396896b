<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DisplayConnection</name>
    <message>
        <source>%1: cannot open a window: the window system has no desktop to show it on.</source>
        <extracomment>The program&apos;s last words where the window system has no desktop, as Windows with no window station. %1 is the program&apos;s name.</extracomment>
        <translation>%1&#xa0;: impossible d’ouvrir une fenêtre&#xa0;: le système de fenêtres n’a pas de bureau où l’afficher.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <extracomment>Why the program has no window: it was told of no X display.</extracomment>
        <translation>aucun écran X n’est indiqué (DISPLAY est vide)</translation>
    </message>
    <message>
        <source>the X display “%1” cannot be opened</source>
        <extracomment>Why the program has no window. %1 is the X display&apos;s name, such as :0.</extracomment>
        <translation>l’écran X «&#xa0;%1&#xa0;» ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the Wayland display “%1” cannot be opened</source>
        <extracomment>Why the program has no window. %1 is the Wayland display&apos;s name, such as wayland-0.</extracomment>
        <translation>l’écran Wayland «&#xa0;%1&#xa0;» ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the window system “%1” is not available</source>
        <extracomment>Why the program has no window. %1 is the name of a window system Qt was told to use.</extracomment>
        <translation>le système de fenêtres «&#xa0;%1&#xa0;» n’est pas disponible</translation>
    </message>
    <message>
        <source>the Wayland display “%1” does not answer</source>
        <extracomment>Why the program has no window: it waited for 30 seconds for an answer. %1 is the Wayland display&apos;s name, such as wayland-0.</extracomment>
        <translation>l’écran Wayland «&#xa0;%1&#xa0;» ne répond pas</translation>
    </message>
    <message>
        <source>the X display “%1” does not answer</source>
        <extracomment>Why the program has no window: it waited for 30 seconds for an answer. %1 is the X display&apos;s name, such as :0.</extracomment>
        <translation>l’écran X «&#xa0;%1&#xa0;» ne répond pas</translation>
    </message>
    <message>
        <source>%1: the Wayland display “%2” has not answered yet; still waiting for it, for up to %3 seconds in all.</source>
        <extracomment>Written after 3 seconds without an answer. %1 is the program&apos;s name, %2 the Wayland display&apos;s, %3 the seconds it waits in all.</extracomment>
        <translation>%1&#xa0;: l’écran Wayland «&#xa0;%2&#xa0;» n’a pas encore répondu&#xa0;; le programme l’attend encore, jusqu’à %3&#xa0;secondes en tout.</translation>
    </message>
    <message>
        <source>%1: the X display “%2” has not answered yet; still waiting for it, for up to %3 seconds in all.</source>
        <extracomment>Written after 3 seconds without an answer. %1 is the program&apos;s name, %2 the X display&apos;s, %3 the seconds it waits in all.</extracomment>
        <translation>%1&#xa0;: l’écran X «&#xa0;%2&#xa0;» n’a pas encore répondu&#xa0;; le programme l’attend encore, jusqu’à %3&#xa0;secondes en tout.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two reasons, each why one display could not be used, in the last words below.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1: cannot open a window: %2.</source>
        <extracomment>The program&apos;s last words when it finds no display. %1 is its name, %2 why, as above.</extracomment>
        <translation>%1&#xa0;: impossible d’ouvrir une fenêtre&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: the connection to the Wayland display “%2” was lost.</source>
        <extracomment>The program&apos;s last words when its display has gone away while its window was shown. %1 is the program&apos;s name, %2 the Wayland display&apos;s.</extracomment>
        <translation>%1&#xa0;: la connexion à l’écran Wayland «&#xa0;%2&#xa0;» a été perdue.</translation>
    </message>
    <message>
        <source>%1: the connection to the X display “%2” was lost.</source>
        <extracomment>The program&apos;s last words when its display has gone away while its window was shown. %1 is the program&apos;s name, %2 the X display&apos;s.</extracomment>
        <translation>%1&#xa0;: la connexion à l’écran X «&#xa0;%2&#xa0;» a été perdue.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Rocket</source>
        <extracomment>What a screen reader calls the rocket&apos;s picture, which no caption names.</extracomment>
        <translation>Fusée</translation>
    </message>
    <message>
        <source>The rocket is flying</source>
        <extracomment>Said by a screen reader as the rocket starts to move in the window.</extracomment>
        <translation>La fusée est en vol</translation>
    </message>
    <message>
        <source>The rocket is out of sight</source>
        <extracomment>Said by a screen reader once the flying rocket has left the window.</extracomment>
        <translation>La fusée est hors de vue</translation>
    </message>
    <message>
        <source>The rocket is on the launch pad</source>
        <extracomment>Said by a screen reader once Start has put the rocket back on its launch position.</extracomment>
        <translation>La fusée est sur le pas de tir</translation>
    </message>
    <message>
        <source>The rocket cannot go more than %1 twips below the top of the window. This step would take it %2 twips below.</source>
        <extracomment>%1 is the farthest the rocket may go, %2 how far this step of its flight would take it.</extracomment>
        <translation>La fusée ne peut pas descendre à plus de %1 twips sous le haut de la fenêtre. Ce pas l’amènerait à %2 twips en dessous.</translation>
    </message>
    <message>
        <source>The rocket cannot go more than %1 twips above the top of the window. This step would take it %2 twips above.</source>
        <extracomment>%1 is the farthest the rocket may go, %2 how far this step of its flight would take it.</extracomment>
        <translation>La fusée ne peut pas monter à plus de %1 twips au-dessus du haut de la fenêtre. Ce pas l’amènerait à %2 twips au-dessus.</translation>
    </message>
    <message>
        <source>The rocket cannot be placed at a position that is no number.</source>
        <extracomment>A step of the rocket&apos;s flight gave no number as its position.</extracomment>
        <translation>La fusée ne peut pas être placée à une position qui n’est pas un nombre.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The box must hold a number, but none was entered.</source>
        <extracomment>Said of a text box the form gives no sentence of its own for, and no label names.</extracomment>
        <translation>Le champ doit contenir un nombre, mais aucun n’a été saisi.</translation>
    </message>
    <message>
        <source>The box must hold a number, not %1.</source>
        <extracomment>%1 is the box&apos;s text, quoted.</extracomment>
        <translation>Le champ doit contenir un nombre, pas %1.</translation>
    </message>
    <message>
        <source>The number %1 can be read as %2 or as %3: type one of those.</source>
        <extracomment>%1 is the box&apos;s text, %2 and %3 the same text with its point read as a digit-group separator and as a decimal point, all quoted.</extracomment>
        <translation>Le nombre %1 peut se lire %2 ou %3&#xa0;: tapez l’une des deux écritures.</translation>
    </message>
    <message>
        <source>The number %1 is too large or too small.</source>
        <extracomment>%1 is the box&apos;s text, quoted.</extracomment>
        <translation>Le nombre %1 est trop grand ou trop petit.</translation>
    </message>
    <message>
        <source>The box holds at most %1 characters. The text was not entered.</source>
        <extracomment>%1 is the most characters the box holds.</extracomment>
        <translation>Le champ contient au plus %1 caractères. Le texte n’a pas été saisi.</translation>
    </message>
    <message>
        <source>The picture cannot go more than %1 twips below the top of the window. This step would take it %2 twips below.</source>
        <extracomment>%1 is the farthest a picture may go, %2 how far this step would take it.</extracomment>
        <translation>L’image ne peut pas descendre à plus de %1 twips sous le haut de la fenêtre. Ce pas l’amènerait à %2 twips en dessous.</translation>
    </message>
    <message>
        <source>The picture cannot go more than %1 twips above the top of the window. This step would take it %2 twips above.</source>
        <extracomment>%1 is the farthest a picture may go, %2 how far this step would take it.</extracomment>
        <translation>L’image ne peut pas monter à plus de %1 twips au-dessus du haut de la fenêtre. Ce pas l’amènerait à %2 twips au-dessus.</translation>
    </message>
    <message>
        <source>The picture cannot be placed at a position that is no number.</source>
        <extracomment>A step gave no number as the picture&apos;s position.</extracomment>
        <translation>L’image ne peut pas être placée à une position qui n’est pas un nombre.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>quotation marks</comment>
        <extracomment>Quotation marks around a text that was typed, in the language&apos;s own.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The number %1 groups its digits with %2, which the box does not read: type it without.</source>
        <extracomment>%1 is the box&apos;s text, %2 the character that groups its digits there, both quoted.</extracomment>
        <translation>Le nombre %1 regroupe ses chiffres avec %2, que le champ ne lit pas&#xa0;: tapez-le sans ce signe.</translation>
    </message>
    <message>
        <source>The box %1 must hold a number, but none was entered.</source>
        <extracomment>%1 is the box&apos;s name, the caption of its label beside it, quoted.</extracomment>
        <translation>Le champ %1 doit contenir un nombre, mais aucun n’a été saisi.</translation>
    </message>
    <message>
        <source>The box %1 must hold a number, not %2.</source>
        <extracomment>%1 is the box&apos;s name, the caption of its label beside it, and %2 the box&apos;s text, both quoted.</extracomment>
        <translation>Le champ %1 doit contenir un nombre, pas %2.</translation>
    </message>
    <message>
        <source>The number %2 in the box %1 can be read as %3 or as %4: type one of those.</source>
        <extracomment>%1 is the box&apos;s name, the caption of its label beside it, %2 the box&apos;s text, %3 and %4 the same text with its point read as a digit-group separator and as a decimal point, all quoted.</extracomment>
        <translation>La saisie %2 du champ %1 peut se lire %3 ou %4&#xa0;: tapez l’une des deux écritures.</translation>
    </message>
    <message>
        <source>The number %2 in the box %1 groups its digits with %3, which the box does not read: type it without.</source>
        <extracomment>%1 is the box&apos;s name, the caption of its label beside it, %2 the box&apos;s text, %3 the character that groups its digits there, all quoted.</extracomment>
        <translation>La saisie %2 du champ %1 regroupe ses chiffres avec %3, que le champ ne lit pas&#xa0;: tapez-la sans ce signe.</translation>
    </message>
    <message>
        <source>The number %2 in the box %1 is too large or too small.</source>
        <extracomment>%1 is the box&apos;s name, the caption of its label beside it, and %2 the box&apos;s text, both quoted.</extracomment>
        <translation>La saisie %2 du champ %1 est un nombre trop grand ou trop petit.</translation>
    </message>
    <message>
        <source>The box %1 holds at most %2 characters. The text was not entered.</source>
        <extracomment>%1 is the box&apos;s name, the caption of its label beside it, quoted; %2 the most characters the box holds.</extracomment>
        <translation>Le champ %1 contient au plus %2 caractères. Le texte n’a pas été saisi.</translation>
    </message>
    <message>
        <source>The picture %1 cannot go more than %2 twips below the top of the window. This step would take it %3 twips below.</source>
        <extracomment>%1 is the picture&apos;s name, the caption of its label beside it, quoted; %2 the farthest it may go, %3 how far this step would take it.</extracomment>
        <translation>L’image %1 ne peut pas descendre à plus de %2 twips sous le haut de la fenêtre. Ce pas l’amènerait à %3 twips en dessous.</translation>
    </message>
    <message>
        <source>The picture %1 cannot go more than %2 twips above the top of the window. This step would take it %3 twips above.</source>
        <extracomment>%1 is the picture&apos;s name, the caption of its label beside it, quoted; %2 the farthest it may go, %3 how far this step would take it.</extracomment>
        <translation>L’image %1 ne peut pas monter à plus de %2 twips au-dessus du haut de la fenêtre. Ce pas l’amènerait à %3 twips au-dessus.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be placed at a position that is no number.</source>
        <extracomment>%1 is the picture&apos;s name, the caption of its label beside it, quoted. A step gave no number as its position.</extracomment>
        <translation>L’image %1 ne peut pas être placée à une position qui n’est pas un nombre.</translation>
    </message>
</context>
</TS>
