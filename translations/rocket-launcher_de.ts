<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
