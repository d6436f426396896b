<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DisplayConnection</name>
    <message>
        <source>%1: cannot open a window: the window system has no desktop to show it on.</source>
        <extracomment>The program&apos;s last words where the window system has no desktop, as Windows with no window station. %1 is the program&apos;s name.</extracomment>
        <translation>%1: Es kann kein Fenster geöffnet werden: Das Fenstersystem hat keinen Desktop, auf dem es sich zeigen ließe.</translation>
    </message>
    <message>
        <source>no X display is set (DISPLAY is empty)</source>
        <extracomment>Why the program has no window: it was told of no X display.</extracomment>
        <translation>es ist kein X-Display gesetzt (DISPLAY ist leer)</translation>
    </message>
    <message>
        <source>the X display “%1” cannot be opened</source>
        <extracomment>Why the program has no window. %1 is the X display&apos;s name, such as :0.</extracomment>
        <translation>das X-Display „%1“ lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the Wayland display “%1” cannot be opened</source>
        <extracomment>Why the program has no window. %1 is the Wayland display&apos;s name, such as wayland-0.</extracomment>
        <translation>das Wayland-Display „%1“ lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the window system “%1” is not available</source>
        <extracomment>Why the program has no window. %1 is the name of a window system Qt was told to use.</extracomment>
        <translation>das Fenstersystem „%1“ ist nicht verfügbar</translation>
    </message>
    <message>
        <source>the Wayland display “%1” does not answer</source>
        <extracomment>Why the program has no window: it waited for 30 seconds for an answer. %1 is the Wayland display&apos;s name, such as wayland-0.</extracomment>
        <translation>das Wayland-Display „%1“ antwortet nicht</translation>
    </message>
    <message>
        <source>the X display “%1” does not answer</source>
        <extracomment>Why the program has no window: it waited for 30 seconds for an answer. %1 is the X display&apos;s name, such as :0.</extracomment>
        <translation>das X-Display „%1“ antwortet nicht</translation>
    </message>
    <message>
        <source>%1: the Wayland display “%2” has not answered yet; still waiting for it, for up to %3 seconds in all.</source>
        <extracomment>Written after 3 seconds without an answer. %1 is the program&apos;s name, %2 the Wayland display&apos;s, %3 the seconds it waits in all.</extracomment>
        <translation>%1: Das Wayland-Display „%2“ hat noch nicht geantwortet; das Programm wartet weiter darauf, insgesamt bis zu %3 Sekunden.</translation>
    </message>
    <message>
        <source>%1: the X display “%2” has not answered yet; still waiting for it, for up to %3 seconds in all.</source>
        <extracomment>Written after 3 seconds without an answer. %1 is the program&apos;s name, %2 the X display&apos;s, %3 the seconds it waits in all.</extracomment>
        <translation>%1: Das X-Display „%2“ hat noch nicht geantwortet; das Programm wartet weiter darauf, insgesamt bis zu %3 Sekunden.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two reasons, each why one display could not be used, in the last words below.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: cannot open a window: %2.</source>
        <extracomment>The program&apos;s last words when it finds no display. %1 is its name, %2 why, as above.</extracomment>
        <translation>%1: Es kann kein Fenster geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1: the connection to the Wayland display “%2” was lost.</source>
        <extracomment>The program&apos;s last words when its display has gone away while its window was shown. %1 is the program&apos;s name, %2 the Wayland display&apos;s.</extracomment>
        <translation>%1: Die Verbindung zum Wayland-Display „%2“ ist abgebrochen.</translation>
    </message>
    <message>
        <source>%1: the connection to the X display “%2” was lost.</source>
        <extracomment>The program&apos;s last words when its display has gone away while its window was shown. %1 is the program&apos;s name, %2 the X display&apos;s.</extracomment>
        <translation>%1: Die Verbindung zum X-Display „%2“ ist abgebrochen.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Rocket</source>
        <extracomment>What a screen reader calls the rocket&apos;s picture, which no caption names.</extracomment>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>The rocket is flying</source>
        <extracomment>Said by a screen reader as the rocket starts to move in the window.</extracomment>
        <translation>Die Rakete fliegt</translation>
    </message>
    <message>
        <source>The rocket is out of sight</source>
        <extracomment>Said by a screen reader once the flying rocket has left the window.</extracomment>
        <translation>Die Rakete ist außer Sicht</translation>
    </message>
    <message>
        <source>The rocket is on the launch pad</source>
        <extracomment>Said by a screen reader once Start has put the rocket back on its launch position.</extracomment>
        <translation>Die Rakete steht auf der Startrampe</translation>
    </message>
    <message>
        <source>The rocket cannot go more than %1 twips below the top of the window. This step would take it %2 twips below.</source>
        <extracomment>%1 is the farthest the rocket may go, %2 how far this step of its flight would take it.</extracomment>
        <translation>Die Rakete kann nicht mehr als %1 Twips unter den oberen Rand des Fensters gelangen. Dieser Schritt brächte sie %2 Twips darunter.</translation>
    </message>
    <message>
        <source>The rocket cannot go more than %1 twips above the top of the window. This step would take it %2 twips above.</source>
        <extracomment>%1 is the farthest the rocket may go, %2 how far this step of its flight would take it.</extracomment>
        <translation>Die Rakete kann nicht mehr als %1 Twips über den oberen Rand des Fensters gelangen. Dieser Schritt brächte sie %2 Twips darüber.</translation>
    </message>
    <message>
        <source>The rocket cannot be placed at a position that is no number.</source>
        <extracomment>A step of the rocket&apos;s flight gave no number as its position.</extracomment>
        <translation>Die Rakete kann nicht an eine Stelle gesetzt werden, die keine Zahl ist.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>The box must hold a number, but none was entered.</source>
        <extracomment>Said of a text box the form gives no sentence of its own for, and no label names.</extracomment>
        <translation>Das Feld muss eine Zahl enthalten, es wurde aber keine eingegeben.</translation>
    </message>
    <message>
        <source>The box must hold a number, not %1.</source>
        <extracomment>%1 is the box&apos;s text, quoted.</extracomment>
        <translation>Das Feld muss eine Zahl enthalten, nicht %1.</translation>
    </message>
    <message>
        <source>The number %1 can be read as %2 or as %3: type one of those.</source>
        <extracomment>%1 is the box&apos;s text, %2 and %3 the same text with its point read as a digit-group separator and as a decimal point, all quoted.</extracomment>
        <translation>Die Zahl %1 lässt sich als %2 oder als %3 lesen: Geben Sie eine der beiden Schreibweisen ein.</translation>
    </message>
    <message>
        <source>The number %1 is too large or too small.</source>
        <extracomment>%1 is the box&apos;s text, quoted.</extracomment>
        <translation>Die Zahl %1 ist zu groß oder zu klein.</translation>
    </message>
    <message>
        <source>The box holds at most %1 characters. The text was not entered.</source>
        <extracomment>%1 is the most characters the box holds.</extracomment>
        <translation>Das Feld fasst höchstens %1 Zeichen. Der Text wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>The picture cannot go more than %1 twips below the top of the window. This step would take it %2 twips below.</source>
        <extracomment>%1 is the farthest a picture may go, %2 how far this step would take it.</extracomment>
        <translation>Die Grafik kann nicht mehr als %1 Twips unter den oberen Rand des Fensters gelangen. Dieser Schritt brächte sie %2 Twips darunter.</translation>
    </message>
    <message>
        <source>The picture cannot go more than %1 twips above the top of the window. This step would take it %2 twips above.</source>
        <extracomment>%1 is the farthest a picture may go, %2 how far this step would take it.</extracomment>
        <translation>Die Grafik kann nicht mehr als %1 Twips über den oberen Rand des Fensters gelangen. Dieser Schritt brächte sie %2 Twips darüber.</translation>
    </message>
    <message>
        <source>The picture cannot be placed at a position that is no number.</source>
        <extracomment>A step gave no number as the picture&apos;s position.</extracomment>
        <translation>Die Grafik kann nicht an eine Stelle gesetzt werden, die keine Zahl ist.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>quotation marks</comment>
        <extracomment>Quotation marks around a text that was typed, in the language&apos;s own.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The number %1 groups its digits with %2, which the box does not read: type it without.</source>
        <extracomment>%1 is the box&apos;s text, %2 the character that groups its digits there, both quoted.</extracomment>
        <translation>Die Zahl %1 trennt Zifferngruppen mit %2, das das Feld nicht liest: Geben Sie sie ohne dieses Zeichen ein.</translation>
    </message>
    <message>
        <source>The box %1 must hold a number, but none was entered.</source>
        <extracomment>%1 is the box&apos;s name, the caption of its label beside it, quoted.</extracomment>
        <translation>Das Feld %1 muss eine Zahl enthalten, es wurde aber keine eingegeben.</translation>
    </message>
    <message>
        <source>The box %1 must hold a number, not %2.</source>
        <extracomment>%1 is the box&apos;s name, the caption of its label beside it, and %2 the box&apos;s text, both quoted.</extracomment>
        <translation>Das Feld %1 muss eine Zahl enthalten, nicht %2.</translation>
    </message>
    <message>
        <source>The number %2 in the box %1 can be read as %3 or as %4: type one of those.</source>
        <extracomment>%1 is the box&apos;s name, the caption of its label beside it, %2 the box&apos;s text, %3 and %4 the same text with its point read as a digit-group separator and as a decimal point, all quoted.</extracomment>
        <translation>Die Eingabe %2 im Feld %1 lässt sich als %3 oder als %4 lesen: Geben Sie eine der beiden Schreibweisen ein.</translation>
    </message>
    <message>
        <source>The number %2 in the box %1 groups its digits with %3, which the box does not read: type it without.</source>
        <extracomment>%1 is the box&apos;s name, the caption of its label beside it, %2 the box&apos;s text, %3 the character that groups its digits there, all quoted.</extracomment>
        <translation>Die Eingabe %2 im Feld %1 trennt Zifferngruppen mit %3, das das Feld nicht liest: Geben Sie sie ohne dieses Zeichen ein.</translation>
    </message>
    <message>
        <source>The number %2 in the box %1 is too large or too small.</source>
        <extracomment>%1 is the box&apos;s name, the caption of its label beside it, and %2 the box&apos;s text, both quoted.</extracomment>
        <translation>Die Eingabe %2 im Feld %1 ist als Zahl zu groß oder zu klein.</translation>
    </message>
    <message>
        <source>The box %1 holds at most %2 characters. The text was not entered.</source>
        <extracomment>%1 is the box&apos;s name, the caption of its label beside it, quoted; %2 the most characters the box holds.</extracomment>
        <translation>Das Feld %1 fasst höchstens %2 Zeichen. Der Text wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>The picture %1 cannot go more than %2 twips below the top of the window. This step would take it %3 twips below.</source>
        <extracomment>%1 is the picture&apos;s name, the caption of its label beside it, quoted; %2 the farthest it may go, %3 how far this step would take it.</extracomment>
        <translation>Die Grafik %1 kann nicht mehr als %2 Twips unter den oberen Rand des Fensters gelangen. Dieser Schritt brächte sie %3 Twips darunter.</translation>
    </message>
    <message>
        <source>The picture %1 cannot go more than %2 twips above the top of the window. This step would take it %3 twips above.</source>
        <extracomment>%1 is the picture&apos;s name, the caption of its label beside it, quoted; %2 the farthest it may go, %3 how far this step would take it.</extracomment>
        <translation>Die Grafik %1 kann nicht mehr als %2 Twips über den oberen Rand des Fensters gelangen. Dieser Schritt brächte sie %3 Twips darüber.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be placed at a position that is no number.</source>
        <extracomment>%1 is the picture&apos;s name, the caption of its label beside it, quoted. A step gave no number as its position.</extracomment>
        <translation>Die Grafik %1 kann nicht an eine Stelle gesetzt werden, die keine Zahl ist.</translation>
    </message>
</context>
</TS>
