<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>The rocket is flying</source>
        <translation>Die Rakete fliegt</translation>
    </message>
    <message>
        <source>The rocket is out of sight</source>
        <translation>Die Rakete ist außer Sicht</translation>
    </message>
    <message>
        <source>The rocket is on the launch pad</source>
        <translation>Die Rakete steht auf der Startrampe</translation>
    </message>
    <message>
        <source>speed</source>
        <extracomment>The quantity that a failure to read the speed box names: &quot;The %1 must be a number&quot;.</extracomment>
        <translation>Geschwindigkeit</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>lower case</source>
        <comment>name inside a sentence</comment>
        <extracomment>How a control&apos;s name is written inside a sentence: translate as &quot;lower case&quot; where the language writes names of things in lower case there, as &quot;as it is&quot; where it does not.</extracomment>
        <translation>as it is</translation>
    </message>
    <message>
        <source>The %1 box holds at most %2 characters. The text was not entered.</source>
        <extracomment>%1 is the box&apos;s name, %2 the most characters it holds.</extracomment>
        <translation>Das Feld „%1“ fasst höchstens %2 Zeichen. Der Text wurde nicht übernommen.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>picture</source>
        <extracomment>What a message calls a picture that has no name of its own.</extracomment>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>The %1 cannot be placed at a position that is no number.</source>
        <extracomment>%1 is the picture&apos;s name.</extracomment>
        <translation>Die %1 kann nicht an eine Stelle gesetzt werden, die keine Zahl ist.</translation>
    </message>
    <message>
        <source>The %1 cannot go more than %2 twips below the top of the window. This step would take it %3 twips below.</source>
        <extracomment>%1 is the picture&apos;s name, %2 the farthest distance, %3 the distance asked for.</extracomment>
        <translation>Die %1 kann nicht mehr als %2 Twips unter den oberen Rand des Fensters gelangen. Dieser Schritt brächte sie %3 Twips darunter.</translation>
    </message>
    <message>
        <source>The %1 cannot go more than %2 twips above the top of the window. This step would take it %3 twips above.</source>
        <extracomment>%1 is the picture&apos;s name, %2 the farthest distance, %3 the distance asked for.</extracomment>
        <translation>Die %1 kann nicht mehr als %2 Twips über den oberen Rand des Fensters gelangen. Dieser Schritt brächte sie %3 Twips darüber.</translation>
    </message>
</context>
<context>
    <name>NumberConversion</name>
    <message>
        <source>The %1 must be a number, but none was entered.</source>
        <extracomment>%1 is the quantity.</extracomment>
        <translation>Die %1 muss eine Zahl sein, es wurde aber keine eingegeben.</translation>
    </message>
    <message>
        <source>The %1 must be a number, not %2.</source>
        <extracomment>%1 is the quantity, %2 the quoted text.</extracomment>
        <translation>Die %1 muss eine Zahl sein, nicht %2.</translation>
    </message>
    <message>
        <source>The %1 %2 can be read as %3 or as %4: type one of those.</source>
        <extracomment>%1 is the quantity, %2 the quoted text, %3 and %4 the same text with the point read as a digit-group separator and as a decimal point.</extracomment>
        <translation>Die %1 %2 lässt sich als %3 oder als %4 lesen: Geben Sie eine der beiden Schreibweisen ein.</translation>
    </message>
    <message>
        <source>The %1 %2 is too large or too small a number.</source>
        <extracomment>%1 is the quantity, %2 the quoted text.</extracomment>
        <translation>Die %1 %2 ist als Zahl zu groß oder zu klein.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <comment>quotation marks</comment>
        <extracomment>Quotation marks around a text that was typed, in the language&apos;s own.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The %1 %2 groups its digits with %3, which the box does not read: type it without.</source>
        <extracomment>%1 is the quantity, %2 the quoted text, %3 the quoted separator that groups its digits.</extracomment>
        <translation>Die %1 %2 trennt Zifferngruppen mit %3, was das Feld nicht liest: Geben Sie sie ohne dieses Zeichen ein.</translation>
    </message>
</context>
</TS>
