<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>KelCExprMessages</name>
    <message>
        <source>the expression is too long</source>
        <translation>Der Ausdruck ist zu lang</translation>
    </message>
    <message>
        <source>the expression is empty</source>
        <translation>Der Ausdruck ist leer</translation>
    </message>
    <message>
        <source>a number is missing after &apos;%1&apos;</source>
        <translation>Nach &apos;%1&apos; fehlt eine Zahl</translation>
    </message>
    <message>
        <source>a number is missing before &apos;%1&apos;</source>
        <translation>Vor &apos;%1&apos; fehlt eine Zahl</translation>
    </message>
    <message>
        <source>an operator is missing before &apos;%1&apos;</source>
        <translation>Vor &apos;%1&apos; fehlt ein Operator</translation>
    </message>
    <message>
        <source>&apos;=&apos; would assign, and there is nothing to assign to: == compares</source>
        <translation>&apos;=&apos; würde zuweisen, und hier gibt es nichts, dem etwas zugewiesen werden kann: == vergleicht</translation>
    </message>
    <message>
        <source>the numbers are integers: a float&apos;s bits come from f32(1.5) and the like</source>
        <translation>Die Zahlen sind ganze Zahlen: Die Bits einer Gleitkommazahl liefern f32(1.5) und Verwandte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of the language</source>
        <translation>&apos;%1&apos; gehört nicht zur Sprache</translation>
    </message>
    <message>
        <source>this &apos;(&apos; is never closed</source>
        <translation>Diese &apos;(&apos; wird nie geschlossen</translation>
    </message>
    <message>
        <source>&apos;)&apos; without its &apos;(&apos;</source>
        <translation>&apos;)&apos; ohne zugehörige &apos;(&apos;</translation>
    </message>
    <message>
        <source>&apos;?&apos; is missing its &apos;:&apos;</source>
        <translation>Zu &apos;?&apos; fehlt der zugehörige &apos;:&apos;</translation>
    </message>
    <message>
        <source>&apos;:&apos; without its &apos;?&apos;</source>
        <translation>&apos;:&apos; ohne zugehöriges &apos;?&apos;</translation>
    </message>
    <message>
        <source>&apos;,&apos; stands only between a function&apos;s arguments</source>
        <translation>&apos;,&apos; steht nur zwischen den Argumenten einer Funktion</translation>
    </message>
    <message>
        <source>unknown function &apos;%1&apos;</source>
        <translation>Unbekannte Funktion &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown function &apos;%1&apos; (the names are in small letters: %2)</source>
        <translation>Unbekannte Funktion &apos;%1&apos; (die Namen werden kleingeschrieben: %2)</translation>
    </message>
    <message>
        <source>%1() takes one argument</source>
        <translation>%1() nimmt ein Argument</translation>
    </message>
    <message>
        <source>%1() takes two arguments: %1(x, n)</source>
        <translation>%1() nimmt zwei Argumente: %1(x, n)</translation>
    </message>
    <message>
        <source>%1( is never closed</source>
        <translation>Die Klammer von %1( wird nie geschlossen</translation>
    </message>
    <message>
        <source>%1() takes a floating constant, such as %1(1.5)</source>
        <translation>%1() nimmt eine Gleitkommakonstante, etwa %1(1.5)</translation>
    </message>
    <message>
        <source>%1() is not available yet</source>
        <translation>%1() ist noch nicht verfügbar</translation>
    </message>
    <message>
        <source>%1() needs a word of %2 bits or more</source>
        <translation>%1() braucht ein Wort von %2 Bits oder mehr</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a function: write %1(x)</source>
        <translation>&apos;%1&apos; ist eine Funktion: Schreiben Sie %1(x)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a type: write (%1)x</source>
        <translation>&apos;%1&apos; ist ein Typ: Schreiben Sie (%1)x</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no binary number</source>
        <translation>&apos;%1&apos; ist weder ein Name noch eine Binärzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no octal number</source>
        <translation>&apos;%1&apos; ist weder ein Name noch eine Oktalzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no decimal number</source>
        <translation>&apos;%1&apos; ist weder ein Name noch eine Dezimalzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no hexadecimal number</source>
        <translation>&apos;%1&apos; ist weder ein Name noch eine Hexadezimalzahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no binary number (the names are in small letters: %2)</source>
        <translation>&apos;%1&apos; ist weder ein Name noch eine Binärzahl (die Namen werden kleingeschrieben: %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no octal number (the names are in small letters: %2)</source>
        <translation>&apos;%1&apos; ist weder ein Name noch eine Oktalzahl (die Namen werden kleingeschrieben: %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no decimal number (the names are in small letters: %2)</source>
        <translation>&apos;%1&apos; ist weder ein Name noch eine Dezimalzahl (die Namen werden kleingeschrieben: %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no hexadecimal number (the names are in small letters: %2)</source>
        <translation>&apos;%1&apos; ist weder ein Name noch eine Hexadezimalzahl (die Namen werden kleingeschrieben: %2)</translation>
    </message>
    <message>
        <source>a plain char is signed on x86-64 and unsigned on AArch64: write signed char or unsigned char</source>
        <translation>Ein einfaches char ist auf x86-64 vorzeichenbehaftet und auf AArch64 vorzeichenlos: Schreiben Sie signed char oder unsigned char</translation>
    </message>
    <message>
        <source>ans has no value here (there is no last result)</source>
        <translation>ans hat hier keinen Wert (es gibt kein letztes Ergebnis)</translation>
    </message>
    <message>
        <source>mem has no value here (there is no memory)</source>
        <translation>mem hat hier keinen Wert (es gibt keinen Speicher)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a binary digit</source>
        <translation>&apos;%1&apos; ist keine Binärziffer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an octal digit</source>
        <translation>&apos;%1&apos; ist keine Oktalziffer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a decimal digit</source>
        <translation>&apos;%1&apos; ist keine Dezimalziffer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a hexadecimal digit</source>
        <translation>&apos;%1&apos; ist keine Hexadezimalziffer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a binary digit (0b starts a binary number in every base: write 0x%2 for the hexadecimal one)</source>
        <translation>&apos;%1&apos; ist keine Binärziffer (0b beginnt in jeder Basis eine Binärzahl: Schreiben Sie 0x%2 für die hexadezimale)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs binary digits after it</source>
        <translation>Nach &apos;%1&apos; müssen Binärziffern folgen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs octal digits after it</source>
        <translation>Nach &apos;%1&apos; müssen Oktalziffern folgen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs hexadecimal digits after it</source>
        <translation>Nach &apos;%1&apos; müssen Hexadezimalziffern folgen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs binary digits after it (0b starts a binary number in every base: write 0x%2 for the hexadecimal one)</source>
        <translation>Nach &apos;%1&apos; müssen Binärziffern folgen (0b beginnt in jeder Basis eine Binärzahl: Schreiben Sie 0x%2 für die hexadezimale)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no suffix of C: u, l, ll, ul, lu, ull or llu</source>
        <translation>&apos;%1&apos; ist kein Suffix von C: u, l, ll, ul, lu, ull oder llu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no suffix of C: u, l, ll, ul, lu, ull or llu (0b starts a binary number in every base: write 0x%2 for the hexadecimal one)</source>
        <translation>&apos;%1&apos; ist kein Suffix von C: u, l, ll, ul, lu, ull oder llu (0b beginnt in jeder Basis eine Binärzahl: Schreiben Sie 0x%2 für die hexadezimale)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after the number %2</source>
        <translation>&apos;%1&apos; nach der Zahl %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after the number %2 (0b starts a binary number in every base: write 0x%3 for the hexadecimal one)</source>
        <translation>&apos;%1&apos; nach der Zahl %2 (0b beginnt in jeder Basis eine Binärzahl: Schreiben Sie 0x%3 für die hexadezimale)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; begins with 0, which C reads as octal: write 0o%2 for octal or %2 for decimal</source>
        <translation>&apos;%1&apos; beginnt mit 0, was C als oktal liest: Schreiben Sie 0o%2 für oktal oder %2 für dezimal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; begins with 0, which C reads as octal: write %2</source>
        <translation>&apos;%1&apos; beginnt mit 0, was C als oktal liest: Schreiben Sie %2</translation>
    </message>
    <message>
        <source>a separator %1 stands between two digits</source>
        <translation>Ein Trennzeichen %1 steht zwischen zwei Ziffern</translation>
    </message>
    <message>
        <source>the number is wider than 128 bits</source>
        <translation>Die Zahl ist breiter als 128 Bits</translation>
    </message>
    <message>
        <source>this character constant is missing its closing &apos;</source>
        <translation>Dieser Zeichenkonstante fehlt ihr schließendes &apos;</translation>
    </message>
    <message>
        <source>an empty character constant</source>
        <translation>Eine leere Zeichenkonstante</translation>
    </message>
    <message>
        <source>a character constant holds one ASCII character or a C escape</source>
        <translation>Eine Zeichenkonstante enthält ein ASCII-Zeichen oder eine Escape-Sequenz von C</translation>
    </message>
    <message>
        <source>the escape&apos;s code is above 255 (&apos;%1&apos;)</source>
        <translation>Der Code der Escape-Sequenz liegt über 255 (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>&apos;\%1&apos; is no escape of C</source>
        <translation>&apos;\%1&apos; ist keine Escape-Sequenz von C</translation>
    </message>
    <message>
        <source>this is no floating constant</source>
        <translation>Das ist keine Gleitkommakonstante</translation>
    </message>
    <message>
        <source>No number</source>
        <translation>Keine Zahl</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Das ist keine Zahl</translation>
    </message>
    <message>
        <source>No digits</source>
        <translation>Keine Ziffern</translation>
    </message>
    <message>
        <source>No digits in the exponent</source>
        <translation>Keine Ziffern im Exponenten</translation>
    </message>
    <message>
        <source>Unexpected text after the number</source>
        <translation>Unerwarteter Text nach der Zahl</translation>
    </message>
    <message>
        <source>A NaN payload is 0x and hexadecimal digits</source>
        <translation>Die Nutzlast eines NaN besteht aus 0x und Hexadezimalziffern</translation>
    </message>
    <message>
        <source>No &quot;)&quot; after the NaN payload</source>
        <translation>Kein &quot;)&quot; nach der Nutzlast des NaN</translation>
    </message>
    <message>
        <source>NaN payload too large, at most %1</source>
        <translation>Nutzlast des NaN zu groß, höchstens %1</translation>
    </message>
    <message>
        <source>A signalling NaN needs a payload above 0</source>
        <translation>Ein signalisierendes NaN braucht eine Nutzlast über 0</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>a reader&apos;s own text, shown as it is</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Division by Zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>the shift count %1 is negative</source>
        <translation>Die Schiebeweite %1 ist negativ</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>%1 is the column, %2 the message</extracomment>
        <translation>Spalte %1: %2</translation>
    </message>
</context>
<context>
    <name>KelColorNames</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limettengrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsie</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Geldgrün</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Medium Grey</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <source>Alice Blue</source>
        <translation>Aliceblau</translation>
    </message>
    <message>
        <source>Antique White</source>
        <translation>Antikweiß</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aquamarinblau</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>Azurblau</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Bisque</source>
        <translation>Biskuit</translation>
    </message>
    <message>
        <source>Blanched Almond</source>
        <translation>Mandelweiß</translation>
    </message>
    <message>
        <source>Blue Violet</source>
        <translation>Blauviolett</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Burly Wood</source>
        <translation>Holzbraun</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>Kadettenblau</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>Chartreuse</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Schokolade</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Koralle</translation>
    </message>
    <message>
        <source>Cornflower Blue</source>
        <translation>Kornblumenblau</translation>
    </message>
    <message>
        <source>Corn Silk</source>
        <translation>Maisseide</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Karmesinrot</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Dunkelcyan</translation>
    </message>
    <message>
        <source>Dark Golden Rod</source>
        <translation>Dunkle Goldrute</translation>
    </message>
    <message>
        <source>Dark Grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Dark Khaki</source>
        <translation>Dunkles Khaki</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Dunkelmagenta</translation>
    </message>
    <message>
        <source>Dark Olive Green</source>
        <translation>Dunkles Olivgrün</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <source>Dark Orchid</source>
        <translation>Dunkle Orchidee</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Dark Salmon</source>
        <translation>Dunkellachs</translation>
    </message>
    <message>
        <source>Dark Sea Green</source>
        <translation>Dunkles Seegrün</translation>
    </message>
    <message>
        <source>Dark Slate Blue</source>
        <translation>Dunkles Schieferblau</translation>
    </message>
    <message>
        <source>Dark Slate Grey</source>
        <translation>Dunkles Schiefergrau</translation>
    </message>
    <message>
        <source>Dark Turquoise</source>
        <translation>Dunkeltürkis</translation>
    </message>
    <message>
        <source>Dark Violet</source>
        <translation>Dunkelviolett</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>Tiefrosa</translation>
    </message>
    <message>
        <source>Deep Sky Blue</source>
        <translation>Tiefes Himmelblau</translation>
    </message>
    <message>
        <source>Dim Grey</source>
        <translation>Trübgrau</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>Dodger-Blau</translation>
    </message>
    <message>
        <source>Fire Brick</source>
        <translation>Ziegelrot</translation>
    </message>
    <message>
        <source>Floral White</source>
        <translation>Blütenweiß</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Waldgrün</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>Gainsboro</translation>
    </message>
    <message>
        <source>Ghost White</source>
        <translation>Geisterweiß</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Golden Rod</source>
        <translation>Goldrute</translation>
    </message>
    <message>
        <source>Green Yellow</source>
        <translation>Grüngelb</translation>
    </message>
    <message>
        <source>Honey Dew</source>
        <translation>Honigtau</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>Leuchtrosa</translation>
    </message>
    <message>
        <source>Indian Red</source>
        <translation>Indischrot</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Elfenbein</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>Khaki</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Lavender Blush</source>
        <translation>Lavendelrosa</translation>
    </message>
    <message>
        <source>Lawn Green</source>
        <translation>Rasengrün</translation>
    </message>
    <message>
        <source>Lemon Chiffon</source>
        <translation>Zitronencreme</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>Light Coral</source>
        <translation>Hellkoralle</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Hellcyan</translation>
    </message>
    <message>
        <source>Light Golden Rod</source>
        <translation>Helle Goldrute</translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Light Pink</source>
        <translation>Hellrosa</translation>
    </message>
    <message>
        <source>Light Salmon</source>
        <translation>Helllachs</translation>
    </message>
    <message>
        <source>Light Sea Green</source>
        <translation>Helles Seegrün</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>Helles Himmelblau</translation>
    </message>
    <message>
        <source>Light Slate Grey</source>
        <translation>Helles Schiefergrau</translation>
    </message>
    <message>
        <source>Light Steel Blue</source>
        <translation>Helles Stahlblau</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Limonengrün</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Leinen</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Medium Aquamarine</source>
        <translation>Mittelaquamarin</translation>
    </message>
    <message>
        <source>Medium Blue</source>
        <translation>Mittelblau</translation>
    </message>
    <message>
        <source>Medium Orchid</source>
        <translation>Mittlere Orchidee</translation>
    </message>
    <message>
        <source>Medium Purple</source>
        <translation>Mittelpurpur</translation>
    </message>
    <message>
        <source>Medium Sea Green</source>
        <translation>Mittleres Seegrün</translation>
    </message>
    <message>
        <source>Medium Slate Blue</source>
        <translation>Mittleres Schieferblau</translation>
    </message>
    <message>
        <source>Medium Spring Green</source>
        <translation>Mittelfrühlingsgrün</translation>
    </message>
    <message>
        <source>Medium Turquoise</source>
        <translation>Mitteltürkis</translation>
    </message>
    <message>
        <source>Medium Violet Red</source>
        <translation>Mittleres Violettrot</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Mitternachtsblau</translation>
    </message>
    <message>
        <source>Mint Cream</source>
        <translation>Minzcreme</translation>
    </message>
    <message>
        <source>Misty Rose</source>
        <translation>Altrosa</translation>
    </message>
    <message>
        <source>Moccasin</source>
        <translation>Mokassin</translation>
    </message>
    <message>
        <source>Navajo White</source>
        <translation>Navajoweiß</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marine</translation>
    </message>
    <message>
        <source>Old Lace</source>
        <translation>Alte Spitze</translation>
    </message>
    <message>
        <source>Olive Drab</source>
        <translation>Olivgrau</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Orange Red</source>
        <translation>Orangerot</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidee</translation>
    </message>
    <message>
        <source>Pale Golden Rod</source>
        <translation>Blasse Goldrute</translation>
    </message>
    <message>
        <source>Pale Green</source>
        <translation>Blassgrün</translation>
    </message>
    <message>
        <source>Pale Turquoise</source>
        <translation>Blasstürkis</translation>
    </message>
    <message>
        <source>Pale Violet Red</source>
        <translation>Blasses Violettrot</translation>
    </message>
    <message>
        <source>Papaya Whip</source>
        <translation>Papayacreme</translation>
    </message>
    <message>
        <source>Peach Puff</source>
        <translation>Pfirsichcreme</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>Puderblau</translation>
    </message>
    <message>
        <source>Rosy Brown</source>
        <translation>Rosigbraun</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Königsblau</translation>
    </message>
    <message>
        <source>Saddle Brown</source>
        <translation>Sattelbraun</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Lachs</translation>
    </message>
    <message>
        <source>Sandy Brown</source>
        <translation>Sandbraun</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Seegrün</translation>
    </message>
    <message>
        <source>Sea Shell</source>
        <translation>Muschel</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>Schieferblau</translation>
    </message>
    <message>
        <source>Slate Grey</source>
        <translation>Schiefergrau</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schneeweiß</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>Frühlingsgrün</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>Stahlblau</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Hautfarben</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>Distel</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Weizen</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>Rauchweiß</translation>
    </message>
    <message>
        <source>Yellow Green</source>
        <translation>Gelbgrün</translation>
    </message>
    <message>
        <source>Red Clay</source>
        <translation>Tonrot</translation>
    </message>
    <message>
        <source>Night Red</source>
        <translation>Nachtrot</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Zitrone</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pfirsich</translation>
    </message>
    <message>
        <source>Mist Green</source>
        <translation>Nebelgrün</translation>
    </message>
    <message>
        <source>Night Green</source>
        <translation>Nachtgrün</translation>
    </message>
    <message>
        <source>Tick Green</source>
        <translation>Hakengrün</translation>
    </message>
    <message>
        <source>Green Apple</source>
        <translation>Apfelgrün</translation>
    </message>
    <message>
        <source>Blue Green</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Blassblau</translation>
    </message>
    <message>
        <source>Sky Blue 2</source>
        <translation>Himmelblau 2</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>Tiefblau</translation>
    </message>
    <message>
        <source>Teal Grey</source>
        <translation>Petrolgrau</translation>
    </message>
    <message>
        <source>Green Blue</source>
        <translation>Grünblau</translation>
    </message>
    <message>
        <source>Teal Blue</source>
        <translation>Petrolblau</translation>
    </message>
    <message>
        <source>Night Blue</source>
        <translation>Nachtblau</translation>
    </message>
    <message>
        <source>Bubble Gum</source>
        <translation>Kaugummirosa</translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation>Immergrün</translation>
    </message>
    <message>
        <source>Black Cherry</source>
        <translation>Schwarzkirsche</translation>
    </message>
    <message>
        <source>Pink Carnation</source>
        <translation>Nelkenrosa</translation>
    </message>
    <message>
        <source>Violet Red</source>
        <translation>Violettrot</translation>
    </message>
    <message>
        <source>Light Purple</source>
        <translation>Hellpurpur</translation>
    </message>
    <message>
        <source>Dark Purple</source>
        <translation>Dunkelpurpur</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Desktop Background</source>
        <translation>Desktop-Hintergrund</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktiver Titel</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inaktiver Titel</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Verlauf aktiver Titel</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Verlauf inaktiver Titel</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Titeltext</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Text inaktiver Titel</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Menühintergrund</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menütext</translation>
    </message>
    <message>
        <source>Menu Selection</source>
        <translation>Menüauswahl</translation>
    </message>
    <message>
        <source>Menu Bar Background</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fensterhintergrund</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Fenstertext</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Fensterrahmen</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktiver Rahmen</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inaktiver Rahmen</translation>
    </message>
    <message>
        <source>Application WorkSpace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Selection Background</source>
        <translation>Auswahlhintergrund</translation>
    </message>
    <message>
        <source>Selection Text</source>
        <translation>Auswahltext</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Schaltflächenschatten</translation>
    </message>
    <message>
        <source>Button Selection</source>
        <translation>Schaltflächenlicht</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Grauer Text</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D-Dunkelschatten</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D-Licht</translation>
    </message>
    <message>
        <source>Tool Tip Text</source>
        <translation>Kurzinfotext</translation>
    </message>
    <message>
        <source>Tool Tip Background</source>
        <translation>Kurzinfohintergrund</translation>
    </message>
    <message>
        <source>ScrollBar</source>
        <translation>Bildlaufleiste</translation>
    </message>
    <message>
        <source>HotLight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>No Colour</source>
        <translation>Keine Farbe</translation>
    </message>
    <message>
        <source>Custom Colour ...</source>
        <translation>Eigene Farbe ...</translation>
    </message>
</context>
<context>
    <name>KelCoreMessages</name>
    <message>
        <source>Division by Zero</source>
        <translation>Division durch null</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Ganzzahlüberlauf</translation>
    </message>
    <message>
        <source>Invalid character found during Base Conversion</source>
        <translation>Ungültiges Zeichen bei der Umwandlung der Basis gefunden</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Ungültiges Datum/ungültige Uhrzeit</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument für die Datumskodierung</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ungültiges Argument für die Zeitkodierung</translation>
    </message>
    <message>
        <source>No number</source>
        <translation>Keine Zahl</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Das ist keine Zahl</translation>
    </message>
    <message>
        <source>No digits</source>
        <translation>Keine Ziffern</translation>
    </message>
    <message>
        <source>No digits in the exponent</source>
        <translation>Keine Ziffern im Exponenten</translation>
    </message>
    <message>
        <source>Unexpected text after the number</source>
        <translation>Unerwarteter Text nach der Zahl</translation>
    </message>
    <message>
        <source>A NaN payload is 0x and hexadecimal digits</source>
        <translation>Die Nutzlast eines NaN besteht aus 0x und Hexadezimalziffern</translation>
    </message>
    <message>
        <source>No &quot;)&quot; after the NaN payload</source>
        <translation>Kein &quot;)&quot; nach der Nutzlast des NaN</translation>
    </message>
    <message>
        <source>NaN payload too large, at most </source>
        <translation>Nutzlast des NaN zu groß, höchstens </translation>
    </message>
    <message>
        <source>A signalling NaN needs a payload above 0</source>
        <translation>Ein signalisierendes NaN braucht eine Nutzlast über 0</translation>
    </message>
</context>
<context>
    <name>KelKeys</name>
    <message>
        <source>Digit 0</source>
        <translation>Ziffer 0</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Ziffer 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Ziffer 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Ziffer 3</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Ziffer 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Ziffer 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Ziffer 6</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Ziffer 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Ziffer 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Ziffer 9</translation>
    </message>
    <message>
        <source>Digit A</source>
        <translation>Ziffer A</translation>
    </message>
    <message>
        <source>Digit B</source>
        <translation>Ziffer B</translation>
    </message>
    <message>
        <source>Digit C</source>
        <translation>Ziffer C</translation>
    </message>
    <message>
        <source>Digit D</source>
        <translation>Ziffer D</translation>
    </message>
    <message>
        <source>Digit E</source>
        <translation>Ziffer E</translation>
    </message>
    <message>
        <source>Digit F</source>
        <translation>Ziffer F</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add&lt;/b&gt;&lt;br&gt;Shortcut: [+]</source>
        <translation>&lt;b&gt;Addieren&lt;/b&gt;&lt;br&gt;Tastenkürzel: [+]</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Subtract&lt;/b&gt;&lt;br&gt;Shortcut: [-]</source>
        <translation>&lt;b&gt;Subtrahieren&lt;/b&gt;&lt;br&gt;Tastenkürzel: [-]</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Multiply&lt;/b&gt;&lt;br&gt;Shortcut: [*] or [X]</source>
        <translation>&lt;b&gt;Multiplizieren&lt;/b&gt;&lt;br&gt;Tastenkürzel: [*] oder [X]</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Divide&lt;/b&gt;&lt;br&gt;Shortcut: [/]</source>
        <translation>&lt;b&gt;Dividieren&lt;/b&gt;&lt;br&gt;Tastenkürzel: [/]</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modulo&lt;/b&gt;&lt;br&gt;Remainder after division&lt;br&gt;Shortcut: [%]</source>
        <translation>&lt;b&gt;Modulo&lt;/b&gt;&lt;br&gt;Rest nach der Division&lt;br&gt;Tastenkürzel: [%]</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;And&lt;/b&gt;&lt;br&gt;Shortcut: [&amp;]</source>
        <translation>Bitweises &lt;b&gt;Und&lt;/b&gt;&lt;br&gt;Tastenkürzel: [&amp;]</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Oder</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Or&lt;/b&gt;&lt;br&gt;Shortcut: [&amp;#124; ]</source>
        <translation>Bitweises &lt;b&gt;Oder&lt;/b&gt;&lt;br&gt;Tastenkürzel: [&amp;#124; ]</translation>
    </message>
    <message>
        <source>Exclusive or</source>
        <translation>Exklusives Oder</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Xor&lt;/b&gt;&lt;br&gt;Exclusive Or&lt;br&gt;Shortcut: [^]</source>
        <translation>Bitweises &lt;b&gt;Xor&lt;/b&gt;&lt;br&gt;Exklusives Oder&lt;br&gt;Tastenkürzel: [^]</translation>
    </message>
    <message>
        <source>Exclusive nor</source>
        <translation>Exklusives Nicht-Oder</translation>
    </message>
    <message>
        <source>Not and</source>
        <translation>Nicht-Und</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Nand&lt;/b&gt;&lt;br&gt;Not And&lt;br&gt;Shortcut: [#]</source>
        <translation>Bitweises &lt;b&gt;Nand&lt;/b&gt;&lt;br&gt;Nicht-Und&lt;br&gt;Tastenkürzel: [#]</translation>
    </message>
    <message>
        <source>Not or</source>
        <translation>Nicht-Oder</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Nor&lt;/b&gt;&lt;br&gt;Not Or&lt;br&gt;Shortcut: [?]</source>
        <translation>Bitweises &lt;b&gt;Nor&lt;/b&gt;&lt;br&gt;Nicht-Oder&lt;br&gt;Tastenkürzel: [?]</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Nicht</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Not&lt;/b&gt;&lt;br&gt;Shortcut: [~]</source>
        <translation>Bitweises &lt;b&gt;Nicht&lt;/b&gt;&lt;br&gt;Tastenkürzel: [~]</translation>
    </message>
    <message>
        <source>Negate</source>
        <translation>Negieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Negative&lt;/b&gt; of the displayed Value&lt;br&gt;like Change Sign&lt;br&gt;Shortcut: [ _ ]</source>
        <translation>&lt;b&gt;Negativ&lt;/b&gt; des angezeigten Werts&lt;br&gt;wie Vorzeichenwechsel&lt;br&gt;Tastenkürzel: [ _ ]</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Shift Left&lt;/b&gt;&lt;br&gt;Shortcut: [&amp;lt;]</source>
        <translation>Bitweises &lt;b&gt;Linksschieben&lt;/b&gt;&lt;br&gt;Tastenkürzel: [&amp;lt;]</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Shift Right&lt;/b&gt;&lt;br&gt;Shortcut: [&amp;gt;]</source>
        <translation>Bitweises &lt;b&gt;Rechtsschieben&lt;/b&gt;&lt;br&gt;Tastenkürzel: [&amp;gt;]</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links rotieren</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Rotate Left&lt;/b&gt;&lt;br&gt;Shortcut: [ { ]</source>
        <translation>Bitweises &lt;b&gt;Linksrotieren&lt;/b&gt;&lt;br&gt;Tastenkürzel: [ { ]</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts rotieren</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Rotate Right&lt;/b&gt;&lt;br&gt;Shortcut [ } ]</source>
        <translation>Bitweises &lt;b&gt;Rechtsrotieren&lt;/b&gt;&lt;br&gt;Tastenkürzel [ } ]</translation>
    </message>
    <message>
        <source>Count one bits</source>
        <translation>Einsbits zählen</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Count&lt;/b&gt; the one bits&lt;br&gt;of the word.&lt;br&gt;Shortcut: [Alt-N]</source>
        <translation>Die Einsbits des Worts&lt;br&gt;&lt;b&gt;zählen&lt;/b&gt;.&lt;br&gt;Tastenkürzel: [Alt-N]</translation>
    </message>
    <message>
        <source>Leading zeros</source>
        <translation>Führende Nullen</translation>
    </message>
    <message>
        <source>Lead 0</source>
        <translation>Führ. 0</translation>
    </message>
    <message>
        <source>&lt;b&gt;Leading Zeros&lt;/b&gt;: the zero bits&lt;br&gt;above the top one bit&lt;br&gt;(the word size for 0).&lt;br&gt;Shortcut: [Alt-L]</source>
        <translation>&lt;b&gt;Führende Nullen&lt;/b&gt;: die Nullbits&lt;br&gt;über dem höchsten Einsbit&lt;br&gt;(die Wortbreite bei 0).&lt;br&gt;Tastenkürzel: [Alt-L]</translation>
    </message>
    <message>
        <source>Trailing zeros</source>
        <translation>Nachfolgende Nullen</translation>
    </message>
    <message>
        <source>Trail 0</source>
        <translation>Nachf. 0</translation>
    </message>
    <message>
        <source>&lt;b&gt;Trailing Zeros&lt;/b&gt;: the zero bits&lt;br&gt;below the lowest one bit&lt;br&gt;(the word size for 0).&lt;br&gt;Shortcut: [Alt-T]</source>
        <translation>&lt;b&gt;Nachfolgende Nullen&lt;/b&gt;: die Nullbits&lt;br&gt;unter dem niedrigsten Einsbit&lt;br&gt;(die Wortbreite bei 0).&lt;br&gt;Tastenkürzel: [Alt-T]</translation>
    </message>
    <message>
        <source>Reverse bits</source>
        <translation>Bits umkehren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reverse&lt;/b&gt; the bits of the word:&lt;br&gt;the top bit becomes bit 0.&lt;br&gt;Shortcut: [Alt-R]</source>
        <translation>Die Bits des Worts &lt;b&gt;umkehren&lt;/b&gt;:&lt;br&gt;das höchste Bit wird Bit 0.&lt;br&gt;Tastenkürzel: [Alt-R]</translation>
    </message>
    <message>
        <source>Swap bytes</source>
        <translation>Bytes tauschen</translation>
    </message>
    <message>
        <source>Swap Bytes</source>
        <translation>Byte-Tausch</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swap Bytes&lt;/b&gt;: the word&apos;s bytes&lt;br&gt;in reverse order.&lt;br&gt;Shortcut: [Alt-S]</source>
        <translation>&lt;b&gt;Bytes tauschen&lt;/b&gt;: die Bytes des Worts&lt;br&gt;in umgekehrter Reihenfolge.&lt;br&gt;Tastenkürzel: [Alt-S]</translation>
    </message>
    <message>
        <source>Left bracket</source>
        <translation>Öffnende Klammer</translation>
    </message>
    <message>
        <source>Right bracket</source>
        <translation>Schließende Klammer</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>&lt;b&gt;Equals&lt;/b&gt;&lt;br&gt;Shortcut: [=] or [Enter]</source>
        <translation>&lt;b&gt;Gleich&lt;/b&gt;&lt;br&gt;Tastenkürzel: [=] oder [Enter]</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>&lt;b&gt;All Clear&lt;/b&gt;&lt;br&gt;Shortcut: [Alt-A]</source>
        <translation>&lt;b&gt;Alles löschen&lt;/b&gt;&lt;br&gt;Tastenkürzel: [Alt-A]</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear&lt;/b&gt;&lt;br&gt;Shortcut: [Alt-C] or [Delete]</source>
        <translation>&lt;b&gt;Löschen&lt;/b&gt;&lt;br&gt;Tastenkürzel: [Alt-C] oder [Delete]</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>&lt;b&gt;BackSpace&lt;/b&gt;&lt;br&gt;Shortcut: [Backspace]</source>
        <translation>&lt;b&gt;Rücktaste&lt;/b&gt;&lt;br&gt;Tastenkürzel: [Backspace]</translation>
    </message>
    <message>
        <source>Clear memory</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear Memory&lt;/b&gt;&lt;br&gt;Shortcut: [F6]</source>
        <translation>&lt;b&gt;Speicher löschen&lt;/b&gt;&lt;br&gt;Tastenkürzel: [F6]</translation>
    </message>
    <message>
        <source>Add to memory</source>
        <translation>Zum Speicher addieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add To Memory&lt;/b&gt;&lt;br&gt;Shortcut: [F7]</source>
        <translation>&lt;b&gt;Zum Speicher addieren&lt;/b&gt;&lt;br&gt;Tastenkürzel: [F7]</translation>
    </message>
    <message>
        <source>Subtract from memory</source>
        <translation>Vom Speicher subtrahieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Subtract From Memory&lt;/b&gt;&lt;br&gt;Shortcut: [F8]</source>
        <translation>&lt;b&gt;Vom Speicher subtrahieren&lt;/b&gt;&lt;br&gt;Tastenkürzel: [F8]</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Memory Recall&lt;/b&gt;&lt;br&gt;Shortcut: [F9]</source>
        <translation>&lt;b&gt;Speicher abrufen&lt;/b&gt;&lt;br&gt;Tastenkürzel: [F9]</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy&lt;/b&gt; Value as&lt;br&gt;displayed to ClipBoard.&lt;br&gt;ShortCut: [Ctrl-C] or [Ctrl-Ins]</source>
        <translation>Wert wie angezeigt&lt;br&gt;in die Zwischenablage &lt;b&gt;kopieren&lt;/b&gt;.&lt;br&gt;Tastenkürzel: [Ctrl-C] oder [Ctrl-Ins]</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste&lt;/b&gt; Value from Clipboard.&lt;br&gt;Shortcut: [Ctrl-V] or [Shift-Ins]</source>
        <translation>Wert aus der Zwischenablage &lt;b&gt;einfügen&lt;/b&gt;.&lt;br&gt;Tastenkürzel: [Ctrl-V] oder [Shift-Ins]</translation>
    </message>
    <message>
        <source>Copy memory</source>
        <translation>Speicher kopieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Memory&lt;/b&gt; as&lt;br&gt;Displayed  to ClipBoard.&lt;br&gt;Shortcut: [F5]</source>
        <translation>&lt;b&gt;Speicher&lt;/b&gt; wie angezeigt&lt;br&gt;in die Zwischenablage &lt;b&gt;kopieren&lt;/b&gt;.&lt;br&gt;Tastenkürzel: [F5]</translation>
    </message>
    <message>
        <source>Last ten results</source>
        <translation>Letzte zehn Ergebnisse</translation>
    </message>
    <message>
        <source>&lt;b&gt;History&lt;/b&gt; List&lt;br&gt; Last 10 Results as displayed.&lt;br&gt;Shortcut: [Alt-H]</source>
        <translation>&lt;b&gt;Verlauf&lt;/b&gt;&lt;br&gt; Die letzten 10 Ergebnisse wie angezeigt.&lt;br&gt;Tastenkürzel: [Alt-H]</translation>
    </message>
    <message>
        <source>Information menu</source>
        <translation>Informationsmenü</translation>
    </message>
    <message>
        <source>&lt;b&gt;Info&lt;/b&gt; about KelVextal Pro.&lt;br&gt;Shortcut: [Alt-I]</source>
        <translation>&lt;b&gt;Informationen&lt;/b&gt; über KelVextal Pro.&lt;br&gt;Tastenkürzel: [Alt-I]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;&lt;br&gt;Shortcut: [F1]</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt;&lt;br&gt;Tastenkürzel: [F1]</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;&lt;br&gt;Shortcut: [F10]</source>
        <translation>&lt;b&gt;Einstellungen&lt;/b&gt;&lt;br&gt;Tastenkürzel: [F10]</translation>
    </message>
    <message>
        <source>Print paper trail</source>
        <translation>Papierstreifen drucken</translation>
    </message>
    <message>
        <source>&lt;b&gt;Print&lt;/b&gt; History (Paper Trail)&lt;br&gt;- even if not visible.&lt;br&gt;Shortcut: [Ctrl-P]</source>
        <translation>Verlauf (Papierstreifen) &lt;b&gt;drucken&lt;/b&gt;&lt;br&gt;– auch wenn er nicht sichtbar ist.&lt;br&gt;Tastenkürzel: [Ctrl-P]</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Ausdruck bearbeiten</translation>
    </message>
    <message>
        <source>Displays a Dialog with&lt;br&gt;the data that has&lt;br&gt;been entered as an&lt;br&gt;&lt;b&gt;editable expression&lt;/b&gt;.&lt;br&gt;Shortcut: [Q]</source>
        <translation>Zeigt einen Dialog mit&lt;br&gt;den bisher eingegebenen&lt;br&gt;Daten als&lt;br&gt;&lt;b&gt;bearbeitbaren Ausdruck&lt;/b&gt;.&lt;br&gt;Tastenkürzel: [Q]</translation>
    </message>
    <message>
        <source>Clear paper trail</source>
        <translation>Papierstreifen leeren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear Paper Trail&lt;/b&gt;&lt;br&gt;and do an &lt;b&gt;All Clear&lt;/b&gt;&lt;br&gt;on the Calculator.&lt;br&gt;Shortcut: [F2]</source>
        <translation>&lt;b&gt;Papierstreifen leeren&lt;/b&gt;&lt;br&gt;und im Rechner &lt;b&gt;alles löschen&lt;/b&gt;.&lt;br&gt;Tastenkürzel: [F2]</translation>
    </message>
    <message>
        <source>Copy selected line</source>
        <translation>Ausgewählte Zeile kopieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Selected&lt;/b&gt; Item&lt;br&gt;to Clipboard.&lt;br&gt;Shortcut: [F3]</source>
        <translation>&lt;b&gt;Ausgewählte&lt;/b&gt; Zeile in die&lt;br&gt;Zwischenablage &lt;b&gt;kopieren&lt;/b&gt;.&lt;br&gt;Tastenkürzel: [F3]</translation>
    </message>
    <message>
        <source>Copy all lines</source>
        <translation>Alle Zeilen kopieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy All&lt;/b&gt; of Paper Trail&lt;br&gt;to Clipboard.&lt;br&gt;Shortcut: [F4]</source>
        <translation>Den ganzen Papierstreifen&lt;br&gt;in die Zwischenablage &lt;b&gt;kopieren&lt;/b&gt;.&lt;br&gt;Tastenkürzel: [F4]</translation>
    </message>
    <message>
        <source>Transfer line to calculator</source>
        <translation>Zeile in den Rechner übernehmen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer&lt;/b&gt; selected value&lt;br&gt;to Calculator.&lt;br&gt;Shortcut: [Ctrl-T]</source>
        <translation>Ausgewählten Wert in den&lt;br&gt;Rechner &lt;b&gt;übernehmen&lt;/b&gt;.&lt;br&gt;Tastenkürzel: [Ctrl-T]</translation>
    </message>
    <message>
        <source>Save paper trail</source>
        <translation>Papierstreifen speichern</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save&lt;/b&gt; Paper Trail&lt;br&gt;to Text File.&lt;br&gt;Shortcut: [Ctrl-S]</source>
        <translation>Papierstreifen in einer&lt;br&gt;Textdatei &lt;b&gt;speichern&lt;/b&gt;.&lt;br&gt;Tastenkürzel: [Ctrl-S]</translation>
    </message>
    <message>
        <source>Paper comments</source>
        <translation>Anmerkungen zum Papierstreifen</translation>
    </message>
    <message>
        <source>Allows you to insert &lt;b&gt;Paper Comments&lt;/b&gt;,&lt;br&gt;including Title, Date/Time stamp, user, etc.&lt;br&gt;Shortcut: [Y]</source>
        <translation>Fügt &lt;b&gt;Anmerkungen&lt;/b&gt; in den Papierstreifen ein,&lt;br&gt;mit Titel, Datum/Uhrzeit, Benutzer usw.&lt;br&gt;Tastenkürzel: [Y]</translation>
    </message>
</context>
<context>
    <name>KelLayoutMessages</name>
    <message>
        <source>cannot read this line: %1</source>
        <translation>Zeile nicht lesbar: %1</translation>
    </message>
    <message>
        <source>field %1 comes before the first [layout]</source>
        <translation>Feld %1 steht vor dem ersten [Layout]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a layout name (printable characters without [, ] and :)</source>
        <translation>„%1“ ist kein Layoutname (druckbare Zeichen ohne [, ] und :)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a field name (letters, digits and _, not starting with a digit)</source>
        <translation>„%1“ ist kein Feldname (Buchstaben, Ziffern und _, nicht mit einer Ziffer am Anfang)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a bit or a range hi:lo</source>
        <translation>%1: „%2“ ist weder ein Bit noch ein Bereich hoch:tief</translation>
    </message>
    <message>
        <source>%1: bits %2 go past bit 127</source>
        <translation>%1: Bits %2 reichen über Bit 127 hinaus</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a value name NAME=NUMBER</source>
        <translation>%1: „%2“ ist kein Wertname NAME=ZAHL</translation>
    </message>
    <message>
        <source>%1: the value %2=%3 does not fit its %4 bits</source>
        <translation>%1: Der Wert %2=%3 passt nicht in seine %4 Bits</translation>
    </message>
    <message>
        <source>layout %1 appears twice (first at line %2)</source>
        <translation>Layout %1 kommt zweimal vor (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <source>field %1 appears twice (first at line %2)</source>
        <translation>Feld %1 kommt zweimal vor (zuerst in Zeile %2)</translation>
    </message>
    <message>
        <source>%1: the value name %2 appears twice</source>
        <translation>%1: Der Wertname %2 kommt zweimal vor</translation>
    </message>
    <message>
        <source>fields %1 (%2) and %3 (%4) overlap</source>
        <translation>Die Felder %1 (%2) und %3 (%4) überlappen sich</translation>
    </message>
    <message>
        <source>a bit-field of width 0 is not read: it moves the next field to another unit</source>
        <translation>Ein Bitfeld der Breite 0 wird nicht gelesen: Es verschiebt das nächste Feld in eine andere Einheit</translation>
    </message>
    <message>
        <source>a packed struct is not read: packing lets its fields cross their units</source>
        <translation>Eine gepackte struct wird nicht gelesen: Gepackt dürfen ihre Felder über ihre Einheiten reichen</translation>
    </message>
    <message>
        <source>field %1 crosses the %2-bit unit of its type: the compiler would move it to the next one</source>
        <translation>Feld %1 reicht über die %2-Bit-Einheit seines Typs: Der Compiler würde es in die nächste verschieben</translation>
    </message>
    <message>
        <source>field %1 is %2 bits wide, wider than its %3-bit type</source>
        <translation>Feld %1 ist %2 Bits breit, breiter als sein %3-Bit-Typ</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an integer type a register field can have</source>
        <translation>„%1“ ist kein Ganzzahltyp, den ein Registerfeld haben kann</translation>
    </message>
    <message>
        <source>a plain char is signed on x86-64 and unsigned on AArch64: write signed char or unsigned char</source>
        <translation>Ein einfaches char ist auf x86-64 vorzeichenbehaftet und auf AArch64 vorzeichenlos: Schreiben Sie signed char oder unsigned char</translation>
    </message>
    <message>
        <source>cannot read this member: %1</source>
        <translation>Element nicht lesbar: %1</translation>
    </message>
    <message>
        <source>a struct or union inside a struct is not read</source>
        <translation>Eine struct oder union innerhalb einer struct wird nicht gelesen</translation>
    </message>
    <message>
        <source>%1 has no closing }</source>
        <translation>%1 hat keine schließende }</translation>
    </message>
    <message>
        <source>the width of %1 is not a constant: %2</source>
        <translation>Die Breite von %1 ist keine Konstante: %2</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 hat kein %2</translation>
    </message>
    <message>
        <source>%1 is not a bit from 0 to 127: %2</source>
        <translation>%1 ist kein Bit von 0 bis 127: %2</translation>
    </message>
    <message>
        <source>%1 is not a constant: %2</source>
        <translation>%1 ist keine Konstante: %2</translation>
    </message>
    <message>
        <source>%1 = %2 is not one run of ones starting at bit %3</source>
        <translation>%1 = %2 ist keine durchgehende Folge von Einsen ab Bit %3</translation>
    </message>
    <message>
        <source>no layout %1</source>
        <translation>kein Layout %1</translation>
    </message>
    <message>
        <source>no layout found</source>
        <translation>kein Layout gefunden</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB and is not read</source>
        <translation>ist größer als %1 MB und wird nicht gelesen</translation>
    </message>
    <message>
        <source>is not a regular file and is not read</source>
        <translation>ist keine normale Datei und wird nicht gelesen</translation>
    </message>
    <message>
        <source>%1: %2 does not fit its %3 bits</source>
        <translation>%1: %2 passt nicht in seine %3 Bits</translation>
    </message>
    <message>
        <source>%1: no value typed</source>
        <translation>%1: kein Wert eingegeben</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number or a value name</source>
        <translation>%1: „%2“ ist weder eine Zahl noch ein Wertname</translation>
    </message>
</context>
<context>
    <name>KelMessages</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>KelModules</name>
    <message>
        <source>The module %1 is missing (looked for in %2).</source>
        <translation>Das Modul %1 fehlt (gesucht in %2).</translation>
    </message>
    <message>
        <source>The module %1 is not of this version of the program.</source>
        <translation>Das Modul %1 gehört nicht zu dieser Version des Programms.</translation>
    </message>
    <message>
        <source>no record of its size and digest was found in %1.</source>
        <translation>in %1 ist weder seine Größe noch seine Prüfsumme verzeichnet.</translation>
    </message>
    <message>
        <source>it is not the file that was installed with the program.</source>
        <translation>es ist nicht die Datei, die mit dem Programm installiert wurde.</translation>
    </message>
    <message>
        <source>The module %1 cannot be loaded: %2</source>
        <translation>Das Modul %1 kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>KelPaperPrint</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Eine neue Seite konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>the windows, the network, printing, SVG pictures</source>
        <translation>die Fenster, das Netzwerk, das Drucken, SVG-Bilder</translation>
    </message>
    <message>
        <source>keeping the proxy password in the desktop&apos;s secret store</source>
        <translation>das Proxy-Passwort im Schlüsselbund der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>the test suite</source>
        <translation>die Testsammlung</translation>
    </message>
    <message>
        <source>the speed measurements</source>
        <translation>die Geschwindigkeitsmessungen</translation>
    </message>
    <message>
        <source>the fuzz tests and the sanitizer builds</source>
        <translation>die Fuzz-Tests und die Sanitizer-Builds</translation>
    </message>
    <message>
        <source>compiling; the standard library linked into the program</source>
        <translation>das Kompilieren; die in das Programm gelinkte Standardbibliothek</translation>
    </message>
    <message>
        <source>building</source>
        <translation>das Bauen</translation>
    </message>
    <message>
        <source>checking the desktop entry and the software metadata</source>
        <translation>die Prüfung des Desktop-Eintrags und der Software-Metadaten</translation>
    </message>
    <message>
        <source>%1 is written in C++20 and made with these libraries and tools. Thanks to their authors.</source>
        <translation>%1 ist in C++20 geschrieben und mit diesen Bibliotheken und Werkzeugen gemacht. Danke an ihre Autorinnen und Autoren.</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Gemacht mit</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Für</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Thanks also to everyone who reported a fault or asked for a feature. Write to %1.</source>
        <translation>Danke auch allen, die einen Fehler gemeldet oder sich eine Funktion gewünscht haben. Schreiben Sie an %1.</translation>
    </message>
    <message>
        <source>14 June 2024</source>
        <translation>14. Juni 2024</translation>
    </message>
    <message>
        <source>Info About %1</source>
        <translation>Informationen über %1</translation>
    </message>
    <message>
        <source>%1 - released on %2</source>
        <translation>%1 – veröffentlicht am %2</translation>
    </message>
    <message>
        <source>Copyright © 2004-2024 The KelVextal Pro developers</source>
        <translation>Copyright © 2004–2024 Die Entwickler von KelVextal Pro</translation>
    </message>
    <message>
        <source>Configuration Data is stored at:</source>
        <translation>Die Konfigurationsdaten liegen in:</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>fetching the version file of the update check</source>
        <translation>das Laden der Versionsdatei bei der Suche nach Aktualisierungen</translation>
    </message>
    <message>
        <source>line editing at the prompt of kelvextal</source>
        <translation>das Zeilenbearbeiten an der Eingabeaufforderung von kelvextal</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later</source>
        <translation>GNU General Public License, Version 3 oder später</translation>
    </message>
</context>
<context>
    <name>TCalcPrefColoursPage</name>
    <message>
        <source>Value Display Colour</source>
        <translation>Farbe der Wertanzeige</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for &lt;b&gt;Value Display&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Hintergrundfarbe&lt;/b&gt; der &lt;b&gt;Wertanzeige&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Value Display Font Colour</source>
        <translation>Schriftfarbe der Wertanzeige</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for &lt;b&gt;Value Display&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Schriftfarbe&lt;/b&gt; der &lt;b&gt;Wertanzeige&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Memory Display Colour</source>
        <translation>Farbe der Speicheranzeige</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for &lt;b&gt;Memory Display&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Hintergrundfarbe&lt;/b&gt; der &lt;b&gt;Speicheranzeige&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Memory Display Font Colour</source>
        <translation>Schriftfarbe der Speicheranzeige</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for &lt;b&gt;Memory Display&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Schriftfarbe&lt;/b&gt; der &lt;b&gt;Speicheranzeige&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Back Panel Colour</source>
        <translation>Farbe des Hintergrunds</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for Calculator Panel.</source>
        <translation>&lt;b&gt;Hintergrundfarbe&lt;/b&gt; des Rechnerfensters.</translation>
    </message>
    <message>
        <source>Focus Colour</source>
        <translation>Fokusfarbe</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; of Editable fields&lt;br&gt;when they have the &lt;b&gt;focus&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Hintergrundfarbe&lt;/b&gt; von Eingabefeldern,&lt;br&gt;wenn sie den &lt;b&gt;Fokus&lt;/b&gt; haben.</translation>
    </message>
    <message>
        <source>Hot Colour</source>
        <translation>Hervorhebungsfarbe</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; of Editable fields&lt;br&gt;when the mouse passes over them.</source>
        <translation>&lt;b&gt;Hintergrundfarbe&lt;/b&gt; von Eingabefeldern,&lt;br&gt;wenn die Maus darüberfährt.</translation>
    </message>
    <message>
        <source>Common Button Colour</source>
        <translation>Farbe der üblichen Tasten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for &lt;b&gt;Button Type 1&lt;/b&gt;&lt;br&gt;These are the most common.</source>
        <translation>&lt;b&gt;Hintergrundfarbe&lt;/b&gt; der &lt;b&gt;Tasten vom Typ 1&lt;/b&gt;.&lt;br&gt;Das sind die meisten Tasten.</translation>
    </message>
    <message>
        <source>Common Button Font Colour</source>
        <translation>Schriftfarbe der üblichen Tasten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for &lt;b&gt;Button Type 1&lt;/b&gt;&lt;br&gt;These are the most common.</source>
        <translation>&lt;b&gt;Schriftfarbe&lt;/b&gt; der &lt;b&gt;Tasten vom Typ 1&lt;/b&gt;.&lt;br&gt;Das sind die meisten Tasten.</translation>
    </message>
    <message>
        <source>Clear/Eq Button Colour</source>
        <translation>Farbe der Lösch-/Gleich-Tasten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for &lt;b&gt;Button Type 2&lt;/b&gt;&lt;br&gt;These include the Equals Btn, All Clear Btn and Clear Btn.</source>
        <translation>&lt;b&gt;Hintergrundfarbe&lt;/b&gt; der &lt;b&gt;Tasten vom Typ 2&lt;/b&gt;.&lt;br&gt;Dazu gehören die Gleich-Taste, die Taste „Alles löschen“ und die Löschtaste.</translation>
    </message>
    <message>
        <source>Clear/Eq Font Colour</source>
        <translation>Schriftfarbe der Lösch-/Gleich-Tasten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for &lt;b&gt;Button Type 2&lt;/b&gt;&lt;br&gt;These include the Equals Btn, All Clear Btn and Clear Btn.</source>
        <translation>&lt;b&gt;Schriftfarbe&lt;/b&gt; der &lt;b&gt;Tasten vom Typ 2&lt;/b&gt;.&lt;br&gt;Dazu gehören die Gleich-Taste, die Taste „Alles löschen“ und die Löschtaste.</translation>
    </message>
    <message>
        <source>Memory Button Colour</source>
        <translation>Farbe der Speichertasten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for &lt;b&gt;Button Type 3&lt;/b&gt;&lt;br&gt;These include the Memory Buttons.</source>
        <translation>&lt;b&gt;Hintergrundfarbe&lt;/b&gt; der &lt;b&gt;Tasten vom Typ 3&lt;/b&gt;.&lt;br&gt;Dazu gehören die Speichertasten.</translation>
    </message>
    <message>
        <source>Memory Button Font Colour</source>
        <translation>Schriftfarbe der Speichertasten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for &lt;b&gt;Button Type 3&lt;/b&gt;&lt;br&gt;These include the Memory Buttons.</source>
        <translation>&lt;b&gt;Schriftfarbe&lt;/b&gt; der &lt;b&gt;Tasten vom Typ 3&lt;/b&gt;.&lt;br&gt;Dazu gehören die Speichertasten.</translation>
    </message>
    <message>
        <source>Enable Color Changing when Edit receives Focus?</source>
        <translation>Farbe von Eingabefeldern ändern, wenn sie den Fokus erhalten?</translation>
    </message>
    <message>
        <source>When checked then the &lt;b&gt;Focus Colour&lt;/b&gt;&lt;br&gt;above will be used when editable controls&lt;br&gt;receive the focus.</source>
        <translation>Wenn aktiviert, wird die obige &lt;b&gt;Fokusfarbe&lt;/b&gt;&lt;br&gt;verwendet, wenn Eingabefelder&lt;br&gt;den Fokus erhalten.</translation>
    </message>
    <message>
        <source>Enable Hot Tracking in Edits?</source>
        <translation>Eingabefelder unter der Maus hervorheben?</translation>
    </message>
    <message>
        <source>When checked then the &lt;b&gt;Hot Colour&lt;/b&gt;&lt;br&gt;above will be used when editable controls&lt;br&gt;have the Mouse pass over them.</source>
        <translation>Wenn aktiviert, wird die obige &lt;b&gt;Hervorhebungsfarbe&lt;/b&gt;&lt;br&gt;verwendet, wenn die Maus über&lt;br&gt;Eingabefelder fährt.</translation>
    </message>
</context>
<context>
    <name>TCalcPrefDisplayPage</name>
    <message>
        <source>As Designed</source>
        <translation>Wie vorgesehen</translation>
    </message>
    <message>
        <source>Logical</source>
        <translation>Logisch</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Arithmetisch</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Font&lt;/b&gt; to use&lt;br&gt;for Calculator.&lt;br&gt;Note that some areas&lt;br&gt;are using Graphics rather&lt;br&gt;than Fonts.</source>
        <translation>&lt;b&gt;Schrift&lt;/b&gt; für den&lt;br&gt;Rechner wählen.&lt;br&gt;Manche Bereiche&lt;br&gt;verwenden Grafiken&lt;br&gt;statt Schriften.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Size&lt;/b&gt; for the Calculator.</source>
        <translation>&lt;b&gt;Schriftgröße&lt;/b&gt; des Rechners.</translation>
    </message>
    <message>
        <source>Use XP Style Buttons if possible?</source>
        <translation>Wenn möglich Tasten im XP-Stil verwenden?</translation>
    </message>
    <message>
        <source>If checked, then the Calculator&lt;br&gt;will use &lt;b&gt;XP Style&lt;/b&gt; Buttons when possible&lt;br&gt;thus ignoring button colour selection.</source>
        <translation>Wenn aktiviert, verwendet der Rechner&lt;br&gt;wenn möglich Tasten im &lt;b&gt;XP-Stil&lt;/b&gt;&lt;br&gt;und übergeht dabei die gewählten Tastenfarben.</translation>
    </message>
    <message>
        <source>Use Sunken Font Style on Buttons?</source>
        <translation>Vertiefte Schrift auf den Tasten verwenden?</translation>
    </message>
    <message>
        <source>If checked, then the Calculator&lt;br&gt;will use a &lt;b&gt;Sunken Font&lt;/b&gt;&lt;br&gt;on the Buttons where possible.</source>
        <translation>Wenn aktiviert, verwendet der Rechner&lt;br&gt;wenn möglich eine &lt;b&gt;vertiefte Schrift&lt;/b&gt;&lt;br&gt;auf den Tasten.</translation>
    </message>
    <message>
        <source>Calculator should Stay On Top?</source>
        <translation>Rechner im Vordergrund halten?</translation>
    </message>
    <message>
        <source>If checked, then the Calculator Window&lt;br&gt;should &lt;b&gt;stay on top&lt;/b&gt; of other windows.</source>
        <translation>Wenn aktiviert, bleibt das Rechnerfenster&lt;br&gt;&lt;b&gt;im Vordergrund&lt;/b&gt; vor anderen Fenstern.</translation>
    </message>
    <message>
        <source>Load Memory at Calculator Start?</source>
        <translation>Speicher beim Start des Rechners laden?</translation>
    </message>
    <message>
        <source>If checked, then the &lt;b&gt;Memory&lt;/b&gt;&lt;br&gt;is retained between calculator usages.</source>
        <translation>Wenn aktiviert, bleibt der &lt;b&gt;Speicher&lt;/b&gt;&lt;br&gt;zwischen zwei Sitzungen erhalten.</translation>
    </message>
    <message>
        <source>Calculator recalls Last Position Displayed?</source>
        <translation>Rechner merkt sich die letzte Fensterposition?</translation>
    </message>
    <message>
        <source>If checked, then the Calculator Window&lt;br&gt;no longer starts at the screen centre&lt;br&gt;but uses the previously displayed one.</source>
        <translation>Wenn aktiviert, startet das Rechnerfenster&lt;br&gt;nicht mehr in der Bildschirmmitte,&lt;br&gt;sondern an seiner letzten Position.</translation>
    </message>
    <message>
        <source>Read values as Unsigned?</source>
        <translation>Werte als vorzeichenlos lesen?</translation>
    </message>
    <message>
        <source>If checked, then &lt;b&gt;decimal&lt;/b&gt; values are&lt;br&gt;read and shown &lt;b&gt;unsigned&lt;/b&gt;, and&lt;br&gt;divide and mod work unsigned:&lt;br&gt;at 8 bits 0 - 1 shows 255.&lt;br&gt;Shortcut: [Ctrl-U]</source>
        <translation>Wenn aktiviert, werden &lt;b&gt;Dezimalwerte&lt;/b&gt;&lt;br&gt;&lt;b&gt;vorzeichenlos&lt;/b&gt; gelesen und angezeigt,&lt;br&gt;und Division und Mod rechnen vorzeichenlos:&lt;br&gt;bei 8 Bit ergibt 0 - 1 den Wert 255.&lt;br&gt;Tastenkürzel: [Ctrl-U]</translation>
    </message>
    <message>
        <source>Calculator Font</source>
        <translation>Schrift des Rechners</translation>
    </message>
    <message>
        <source>Shift Mode</source>
        <translation>Verschiebemodus</translation>
    </message>
    <message>
        <source>Dec Keeps the Bit Size?</source>
        <translation>Dez behält die Bitbreite?</translation>
    </message>
    <message>
        <source>If checked, then &lt;b&gt;Dec&lt;/b&gt; keeps the &lt;b&gt;Bit Size&lt;/b&gt;:&lt;br&gt;at 8 bits 127 + 1 shows -128,&lt;br&gt;and the size can be changed in Dec.&lt;br&gt;Otherwise Dec works at 64 bits.</source>
        <translation>Wenn aktiviert, behält &lt;b&gt;Dez&lt;/b&gt; die &lt;b&gt;Bitbreite&lt;/b&gt;:&lt;br&gt;bei 8 Bit ergibt 127 + 1 -128,&lt;br&gt;und die Breite lässt sich in Dez ändern.&lt;br&gt;Sonst rechnet Dez mit 64 Bit.</translation>
    </message>
    <message>
        <source>What &lt;b&gt;Shift Right&lt;/b&gt; fills the top bits with:&lt;br&gt;&lt;b&gt;As Designed&lt;/b&gt; the top bit at 8 and 16 bits,&lt;br&gt;zeros at 32 bits and above&lt;br&gt;and when read unsigned;&lt;br&gt;&lt;b&gt;Logical&lt;/b&gt; zeros;&lt;br&gt;&lt;b&gt;Arithmetic&lt;/b&gt; copies of the top bit.</source>
        <translation>Womit &lt;b&gt;Rechtsverschiebung&lt;/b&gt; die oberen Bits füllt:&lt;br&gt;&lt;b&gt;Wie vorgesehen&lt;/b&gt; mit dem obersten Bit bei 8 und 16 Bit,&lt;br&gt;mit Nullen ab 32 Bit&lt;br&gt;und ohne Vorzeichen gelesen;&lt;br&gt;&lt;b&gt;Logisch&lt;/b&gt; mit Nullen;&lt;br&gt;&lt;b&gt;Arithmetisch&lt;/b&gt; mit Kopien des obersten Bits.</translation>
    </message>
</context>
<context>
    <name>TCalcPrefForm</name>
    <message>
        <source>KelVextal Pro Options</source>
        <translation>KelVextal Pro – Einstellungen</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Use the &lt;b&gt;Enhanced&lt;/b&gt; Defaults.&lt;br&gt;These are the Recommended Settings.&lt;br&gt;May not appear good on some Monitors.</source>
        <translation>Die &lt;b&gt;erweiterten&lt;/b&gt; Standardwerte verwenden.&lt;br&gt;Das sind die empfohlenen Einstellungen.&lt;br&gt;Sie sehen nicht auf jedem Bildschirm gut aus.</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Schlicht</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Plain Settings&lt;/b&gt;&lt;br&gt;that should be okay on all Machines.</source>
        <translation>&lt;b&gt;Schlichte Einstellungen&lt;/b&gt; verwenden,&lt;br&gt;die auf allen Rechnern passen sollten.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;&lt;br&gt;Shortcut: [F1]</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt;&lt;br&gt;Tastenkürzel: [F1]</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Apply Changes&lt;/b&gt; and exit.&lt;br&gt;ShortCut: [Enter]</source>
        <translation>&lt;b&gt;Änderungen übernehmen&lt;/b&gt; und schließen.&lt;br&gt;Tastenkürzel: [Enter]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; - no changes&lt;br&gt;applied - and exit.&lt;br&gt;ShortCut: [Esc]</source>
        <translation>&lt;b&gt;Abbrechen&lt;/b&gt; – keine Änderung&lt;br&gt;übernehmen – und schließen.&lt;br&gt;Tastenkürzel: [Esc]</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Paper Trail</source>
        <translation>Papierstreifen</translation>
    </message>
    <message>
        <source>Tool Tips</source>
        <translation>Kurzinfos</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>TCalcPrefMiscPage</name>
    <message>
        <source>&quot;All Clear&quot; (AC) to clear Memory as well?</source>
        <translation>„Alles löschen“ (AC) löscht auch den Speicher?</translation>
    </message>
    <message>
        <source>If checked, then the &lt;b&gt;AC (All Clear)&lt;/b&gt; Button&lt;br&gt;and the &lt;b&gt;Paper Clear Button&lt;/b&gt;&lt;br&gt;would also clear the &lt;b&gt;Memory&lt;/b&gt;&lt;br&gt;when pressed.</source>
        <translation>Wenn aktiviert, löschen die Taste &lt;b&gt;AC (Alles löschen)&lt;/b&gt;&lt;br&gt;und die Taste &lt;b&gt;Papierstreifen löschen&lt;/b&gt;&lt;br&gt;beim Drücken auch den &lt;b&gt;Speicher&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Use &lt;Esc&gt; to close calculator?</source>
        <translation>Rechner mit &lt;Esc&gt; schließen?</translation>
    </message>
    <message>
        <source>If checked, then pressing &lt;b&gt;[Esc]&lt;/b&gt;&lt;br&gt;will close the Calculator Window.</source>
        <translation>Wenn aktiviert, schließt &lt;b&gt;[Esc]&lt;/b&gt;&lt;br&gt;das Rechnerfenster.</translation>
    </message>
    <message>
        <source>Should &quot;NOT&quot; be a prefix function?</source>
        <translation>„NOT“ als Präfixfunktion?</translation>
    </message>
    <message>
        <source>If checked, then the Trigonometric, Logarithmic and other Functions are treated as Prefix Functions - thus you would press 5 + Log 10 rather than 5 + 10 Log</source>
        <translation>Wenn aktiviert, werden trigonometrische, logarithmische und andere Funktionen als Präfixfunktionen behandelt – man tippt also 5 + Log 10 statt 5 + 10 Log</translation>
    </message>
    <message>
        <source>Calculator to use normal Precedence for Operators?</source>
        <translation>Übliche Rangfolge der Operatoren verwenden?</translation>
    </message>
    <message>
        <source>If checked, then 5  + 2 * 3 = 11.&lt;br&gt;If Unchecked then 5 + 2 * 3 = 21.</source>
        <translation>Wenn aktiviert, gilt 5 + 2 * 3 = 11.&lt;br&gt;Wenn nicht, gilt 5 + 2 * 3 = 21.</translation>
    </message>
    <message>
        <source> Show Calculator </source>
        <translation> Rechner zeigen </translation>
    </message>
    <message>
        <source>When Calculator is in the &lt;b&gt;Tray&lt;/b&gt;,&lt;br&gt;, Minimised, or Hidden&lt;br&gt;then this &lt;b&gt;key&lt;/b&gt; will bring it to the front.</source>
        <translation>Wenn der Rechner im &lt;b&gt;Systemabschnitt&lt;/b&gt;,&lt;br&gt;minimiert oder verborgen ist,&lt;br&gt;holt ihn diese &lt;b&gt;Taste&lt;/b&gt; nach vorne.</translation>
    </message>
</context>
<context>
    <name>TCalcPrefPage</name>
    <message>
        <source>Choose Colour from&lt;br&gt;System &lt;b&gt;Colour Dialog&lt;/b&gt;.</source>
        <translation>Farbe im&lt;br&gt;&lt;b&gt;Farbauswahldialog&lt;/b&gt; wählen.</translation>
    </message>
</context>
<context>
    <name>TCalcPrefPaperPage</name>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for &lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Hintergrundfarbe&lt;/b&gt; des &lt;b&gt;Papierstreifens&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for &lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Schriftfarbe&lt;/b&gt; des &lt;b&gt;Papierstreifens&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font&lt;/b&gt; used for&lt;br&gt;&lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Schrift&lt;/b&gt; des&lt;br&gt;&lt;b&gt;Papierstreifens&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Size of &lt;b&gt;Font&lt;/b&gt; used for&lt;br&gt;&lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>Größe der &lt;b&gt;Schrift&lt;/b&gt; des&lt;br&gt;&lt;b&gt;Papierstreifens&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Number of &lt;b&gt;lines&lt;/b&gt;&lt;br&gt;displayed in the &lt;b&gt;Paper Trail&lt;/b&gt;.&lt;br&gt;Will reduce number&lt;br&gt;of units displayed.</source>
        <translation>Anzahl der &lt;b&gt;Zeilen&lt;/b&gt;,&lt;br&gt;die der &lt;b&gt;Papierstreifen&lt;/b&gt; zeigt.&lt;br&gt;Verringert die Zahl&lt;br&gt;der angezeigten Einträge.</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Font&lt;b&gt; to use when&lt;br&gt;printing the &lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Schrift&lt;/b&gt; zum Drucken&lt;br&gt;des &lt;b&gt;Papierstreifens&lt;/b&gt; wählen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Size&lt;/b&gt; (in points)&lt;br&gt;of the&lt;b&gt;Font&lt;b&gt; to use when&lt;br&gt;printing the &lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Schriftgröße&lt;/b&gt; (in Punkt)&lt;br&gt;der &lt;b&gt;Schrift&lt;/b&gt; zum Drucken&lt;br&gt;des &lt;b&gt;Papierstreifens&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Top&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Rand&lt;/b&gt; &lt;b&gt;oben&lt;/b&gt;&lt;br&gt;auf der gedruckten Seite in Pixeln.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Bottom&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Rand&lt;/b&gt; &lt;b&gt;unten&lt;/b&gt;&lt;br&gt;auf der gedruckten Seite in Pixeln.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Left&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Rand&lt;/b&gt; &lt;b&gt;links&lt;/b&gt;&lt;br&gt;auf der gedruckten Seite in Pixeln.</translation>
    </message>
    <message>
        <source>Show Memory in Paper Trail?</source>
        <translation>Speicher im Papierstreifen zeigen?</translation>
    </message>
    <message>
        <source>If checked, then when &lt;b&gt;Memory&lt;/b&gt;&lt;br&gt;buttons are pushed the contents of &lt;br&gt;the &lt;b&gt;Memory&lt;/b&gt; will be displayed&lt;br&gt;with a &lt;b&gt;M:&lt;/b&gt; prefix.</source>
        <translation>Wenn aktiviert, wird beim Drücken der&lt;br&gt;&lt;b&gt;Speichertasten&lt;/b&gt; der Inhalt des&lt;br&gt;&lt;b&gt;Speichers&lt;/b&gt; mit dem Präfix &lt;b&gt;M:&lt;/b&gt;&lt;br&gt;angezeigt.</translation>
    </message>
    <message>
        <source>Operators on the Same Line?</source>
        <translation>Operatoren in derselben Zeile?</translation>
    </message>
    <message>
        <source>If checked, then &lt;b&gt;Operators&lt;/b&gt;&lt;br&gt;appear on the Same Line as the &lt;br&gt;&lt;b&gt;Operand&lt;/b&gt; following it.&lt;br&gt;This allows more to fit on the &lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>Wenn aktiviert, stehen &lt;b&gt;Operatoren&lt;/b&gt;&lt;br&gt;in derselben Zeile wie der&lt;br&gt;folgende &lt;b&gt;Operand&lt;/b&gt;.&lt;br&gt;So passt mehr auf den &lt;b&gt;Papierstreifen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Paper Trail Visible?</source>
        <translation>Papierstreifen sichtbar?</translation>
    </message>
    <message>
        <source>If checked, then the &lt;b&gt;Paper Trail&lt;/b&gt; appears&lt;br&gt;.Otherwise you get a smaller calculator.</source>
        <translation>Wenn aktiviert, erscheint der &lt;b&gt;Papierstreifen&lt;/b&gt;.&lt;br&gt;Sonst ist der Rechner kleiner.</translation>
    </message>
    <message>
        <source>Paper Button Visible?</source>
        <translation>Papierstreifen-Schaltfläche sichtbar?</translation>
    </message>
    <message>
        <source>If checked, then the &lt;b&gt;Paper Button&lt;/b&gt;&lt;br&gt;appears in the caption.&lt;br&gt;This has no effect when using Vista or above.</source>
        <translation>Wenn aktiviert, erscheint die &lt;b&gt;Papierstreifen-Schaltfläche&lt;/b&gt;&lt;br&gt;in der Titelleiste.&lt;br&gt;Unter Vista und neuer ohne Wirkung.</translation>
    </message>
    <message>
        <source> Display on Startup</source>
        <translation> Beim Start anzeigen</translation>
    </message>
    <message>
        <source>Items to display in the Paper Trail when the Calculator Starts</source>
        <translation>Was der Papierstreifen beim Start des Rechners anzeigt</translation>
    </message>
    <message>
        <source>Precedence State</source>
        <translation>Operatorrangfolge</translation>
    </message>
    <message>
        <source>Prefix Functions</source>
        <translation>Präfixfunktionen</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Zahlenbasis</translation>
    </message>
    <message>
        <source>Bit Size</source>
        <translation>Bitbreite</translation>
    </message>
    <message>
        <source>Paper Trail Colour</source>
        <translation>Farbe des Papierstreifens</translation>
    </message>
    <message>
        <source>Paper Trail Font  Colour</source>
        <translation>Schriftfarbe des Papierstreifens</translation>
    </message>
    <message>
        <source>Paper Trail Font</source>
        <translation>Schrift des Papierstreifens</translation>
    </message>
    <message>
        <source>Height of Paper Trail in lines:</source>
        <translation>Höhe des Papierstreifens in Zeilen:</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Druckerschrift</translation>
    </message>
    <message>
        <source>Margin Top</source>
        <translation>Rand oben</translation>
    </message>
    <message>
        <source>Margin Bottom</source>
        <translation>Rand unten</translation>
    </message>
    <message>
        <source>Margin Left</source>
        <translation>Rand links</translation>
    </message>
</context>
<context>
    <name>TCalcPrefToolTipsPage</name>
    <message>
        <source>Show Tool Tips (Hints)</source>
        <translation>Kurzinfos (Hinweise) anzeigen</translation>
    </message>
    <message>
        <source>When Checked &lt;b&gt;Tool Tips&lt;/b&gt; or Hints&lt;br&gt;are shown when the Mouse passes over&lt;br&gt;Controls that have Hints.</source>
        <translation>Wenn aktiviert, erscheinen &lt;b&gt;Kurzinfos&lt;/b&gt;&lt;br&gt;oder Hinweise, wenn die Maus über&lt;br&gt;Bedienelemente mit Hinweisen fährt.</translation>
    </message>
    <message>
        <source>Specifies the &lt;b&gt;time interval&lt;/b&gt; (in ms)&lt;br&gt;that passes before the Tool Tip&lt;br&gt;appears when you places your&lt;br&gt;mouse pointer on the object.</source>
        <translation>Legt die &lt;b&gt;Zeitspanne&lt;/b&gt; (in ms) fest,&lt;br&gt;die vergeht, bevor die Kurzinfo&lt;br&gt;erscheint, wenn Sie den Mauszeiger&lt;br&gt;auf das Element bewegen.</translation>
    </message>
    <message>
        <source>Specifies the &lt;b&gt;time interval&lt;/b&gt; (in ms)&lt;br&gt;to wait before hiding the Tool Tip&lt;br&gt;if the mouse has not moved&lt;br&gt;from the object.</source>
        <translation>Legt die &lt;b&gt;Zeitspanne&lt;/b&gt; (in ms) fest,&lt;br&gt;nach der die Kurzinfo verschwindet,&lt;br&gt;wenn die Maus auf dem Element&lt;br&gt;bleibt.</translation>
    </message>
    <message>
        <source>Specifies the &lt;b&gt;time interval&lt;/b&gt; (in ms)&lt;br&gt;to wait before bringing up a Tool Tip&lt;br&gt;if a Tool Tip has&lt;br&gt;already been shown.</source>
        <translation>Legt die &lt;b&gt;Zeitspanne&lt;/b&gt; (in ms) fest,&lt;br&gt;bevor eine Kurzinfo erscheint,&lt;br&gt;wenn schon eine Kurzinfo&lt;br&gt;angezeigt wurde.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Backgound Colour&lt;/b&gt; for Tool Tips&lt;br&gt;or Hints.</source>
        <translation>&lt;b&gt;Hintergrundfarbe&lt;/b&gt; der Kurzinfos&lt;br&gt;oder Hinweise.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for Tool Tips&lt;br&gt; or Hints.</source>
        <translation>&lt;b&gt;Schriftfarbe&lt;/b&gt; der Kurzinfos&lt;br&gt;oder Hinweise.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font&lt;/b&gt; for Tool Tips&lt;br&gt;or Hints.</source>
        <translation>&lt;b&gt;Schrift&lt;/b&gt; der Kurzinfos&lt;br&gt;oder Hinweise.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Size&lt;/b&gt; for Tool Tips&lt;br&gt;or Hints.</source>
        <translation>&lt;b&gt;Schriftgröße&lt;/b&gt; der Kurzinfos&lt;br&gt;oder Hinweise.</translation>
    </message>
    <message>
        <source>Pause (ms)</source>
        <translation>Verzögerung (ms)</translation>
    </message>
    <message>
        <source>Hide Pause (ms)</source>
        <translation>Ausblenden nach (ms)</translation>
    </message>
    <message>
        <source>Short Pause (ms)</source>
        <translation>Kurze Verzögerung (ms)</translation>
    </message>
    <message>
        <source>Tool Tip Colour</source>
        <translation>Farbe der Kurzinfos</translation>
    </message>
    <message>
        <source>Tool Tip Font Colour</source>
        <translation>Schriftfarbe der Kurzinfos</translation>
    </message>
    <message>
        <source>Tool Tip Font</source>
        <translation>Schrift der Kurzinfos</translation>
    </message>
</context>
<context>
    <name>TCalcPrefUpdatesPage</name>
    <message>
        <source>Use the Internet to check for Newer Version each Week?</source>
        <translation>Jede Woche im Internet nach einer neueren Version suchen?</translation>
    </message>
    <message>
        <source>If checked, once a week&lt;br&gt;the program will check to see&lt;br&gt;if there is a &lt;b&gt;new version&lt;/b&gt;.</source>
        <translation>Wenn aktiviert, prüft das Programm&lt;br&gt;einmal pro Woche, ob es&lt;br&gt;eine &lt;b&gt;neue Version&lt;/b&gt; gibt.</translation>
    </message>
    <message>
        <source>Use Browser Settings (Default Behaviour)</source>
        <translation>Einstellungen des Browsers verwenden (Standard)</translation>
    </message>
    <message>
        <source>Use the &lt;b&gt;Proxy Settings&lt;/b&gt;&lt;br&gt;as set in your &lt;b&gt;default browser&lt;/b&gt;.</source>
        <translation>Die &lt;b&gt;Proxy-Einstellungen&lt;/b&gt;&lt;br&gt;Ihres &lt;b&gt;Standardbrowsers&lt;/b&gt; verwenden.</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Proxy verwenden</translation>
    </message>
    <message>
        <source>When Checked will use the &lt;b&gt;Proxy&lt;/b&gt;&lt;br&gt;settings below.&lt;br&gt;Otherwise will assume &lt;b&gt;direct connection&lt;/b&gt;.</source>
        <translation>Wenn aktiviert, werden die &lt;b&gt;Proxy&lt;/b&gt;-&lt;br&gt;Einstellungen unten verwendet.&lt;br&gt;Sonst wird eine &lt;b&gt;direkte Verbindung&lt;/b&gt; angenommen.</translation>
    </message>
    <message>
        <source>Name of the &lt;b&gt;Proxy Server&lt;/b&gt;&lt;br&gt;or the &lt;b&gt;IP Address&lt;/b&gt;.</source>
        <translation>Name des &lt;b&gt;Proxy-Servers&lt;/b&gt;&lt;br&gt;oder die &lt;b&gt;IP-Adresse&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Port&lt;/b&gt; to use for the &lt;b&gt;Proxy Server&lt;/b&gt;.&lt;br&gt;Must be able to get through&lt;br&gt;your Firewall.</source>
        <translation>&lt;b&gt;Port&lt;/b&gt; des &lt;b&gt;Proxy-Servers&lt;/b&gt;.&lt;br&gt;Er muss durch Ihre&lt;br&gt;Firewall gelangen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;User Name&lt;/b&gt; to use&lt;br&gt;for the &lt;b&gt;Proxy Server&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Benutzername&lt;/b&gt;&lt;br&gt;für den &lt;b&gt;Proxy-Server&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Password&lt;/b&gt; to use&lt;br&gt;for the &lt;b&gt;Proxy Server&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Passwort&lt;/b&gt;&lt;br&gt;für den &lt;b&gt;Proxy-Server&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Proxy Name:</source>
        <translation>Proxy-Name:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
</context>
<context>
    <name>TEqnEditForm</name>
    <message>
        <source>Expression Editing</source>
        <translation>Ausdruck bearbeiten</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clears&lt;/b&gt; all the fields.&lt;br&gt;ShortCut: [Alt-L]</source>
        <translation>&lt;b&gt;Leert&lt;/b&gt; alle Felder.&lt;br&gt;Tastenkürzel: [Alt-L]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;&lt;br&gt;Shortcut: [F1]</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt;&lt;br&gt;Tastenkürzel: [F1]</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Compute&lt;/b&gt; expression&lt;br&gt;and transfer value.&lt;br&gt;ShortCut: [Enter]</source>
        <translation>Ausdruck &lt;b&gt;berechnen&lt;/b&gt;&lt;br&gt;und Wert übernehmen.&lt;br&gt;Tastenkürzel: [Enter]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; - no changes&lt;br&gt;applied - and exit.&lt;br&gt;ShortCut: [Esc]</source>
        <translation>&lt;b&gt;Abbrechen&lt;/b&gt; – ohne Änderungen&lt;br&gt;zu übernehmen – und schließen.&lt;br&gt;Tastenkürzel: [Esc]</translation>
    </message>
    <message>
        <source>Do not put spaces in the numbers, eg use 4F3C rather than 4F 3C.</source>
        <translation>Keine Leerzeichen in Zahlen setzen, also z. B. 4F3C statt 4F 3C schreiben.</translation>
    </message>
</context>
<context>
    <name>TKelBitsFlag</name>
    <message>
        <source>%1 set</source>
        <translation>%1 gesetzt</translation>
    </message>
    <message>
        <source>%1 clear</source>
        <translation>%1 nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>TKelBitsGrid</name>
    <message>
        <source>bit %1</source>
        <translation>Bit %1</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>%1: bit %2</source>
        <translation>%1: Bit %2</translation>
    </message>
    <message>
        <source>%1: bits %2 to %3</source>
        <translation>%1: Bits %2 bis %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, bit %2</source>
        <translation>%1, Bit %2</translation>
    </message>
    <message>
        <source>%1, bits %2</source>
        <translation>%1, Bits %2</translation>
    </message>
</context>
<context>
    <name>TKelBitsPanel</name>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Signed</source>
        <translation>Mit Vorz.</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Ohne Vorz.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>Signed decimal</source>
        <translation>Dezimal mit Vorzeichen</translation>
    </message>
    <message>
        <source>Unsigned decimal</source>
        <translation>Dezimal ohne Vorzeichen</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Oktal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binär</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hex&lt;/b&gt;adecimal, all digits of the word.&lt;br&gt;Double click copies the digits.</source>
        <translation>&lt;b&gt;Hex&lt;/b&gt;adezimal, alle Ziffern des Worts.&lt;br&gt;Doppelklick kopiert die Ziffern.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Signed&lt;/b&gt; decimal: the word&apos;s top bit&lt;br&gt;counts negative.&lt;br&gt;Double click copies the digits.</source>
        <translation>Dezimal &lt;b&gt;mit Vorzeichen&lt;/b&gt;: das höchste Bit&lt;br&gt;des Worts zählt negativ.&lt;br&gt;Doppelklick kopiert die Ziffern.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unsigned&lt;/b&gt; decimal.&lt;br&gt;Double click copies the digits.</source>
        <translation>Dezimal &lt;b&gt;ohne Vorzeichen&lt;/b&gt;.&lt;br&gt;Doppelklick kopiert die Ziffern.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oct&lt;/b&gt;al, all digits of the word.&lt;br&gt;Double click copies the digits.</source>
        <translation>&lt;b&gt;Okt&lt;/b&gt;al, alle Ziffern des Worts.&lt;br&gt;Doppelklick kopiert die Ziffern.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bin&lt;/b&gt;ary, all bits of the word.&lt;br&gt;Double click copies the digits.</source>
        <translation>&lt;b&gt;Bin&lt;/b&gt;är, alle Bits des Worts.&lt;br&gt;Doppelklick kopiert die Ziffern.</translation>
    </message>
    <message>
        <source>Bits Panel</source>
        <translation>Bitanzeige</translation>
    </message>
    <message>
        <source>Carry</source>
        <translation>Übertrag</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carry&lt;/b&gt;&lt;br&gt;The exact result of the last operation,&lt;br&gt;read unsigned, did not fit in the word&lt;br&gt;(+, -, * or shl shifting out a one bit).</source>
        <translation>&lt;b&gt;Übertrag&lt;/b&gt;&lt;br&gt;Das genaue Ergebnis der letzten Operation&lt;br&gt;passte ohne Vorzeichen gelesen nicht ins Wort&lt;br&gt;(+, -, * oder shl schob ein Einsbit hinaus).</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>&lt;b&gt;Overflow&lt;/b&gt;&lt;br&gt;The exact result of the last operation,&lt;br&gt;read signed, did not fit in the word&lt;br&gt;(+, -, * or shl).</source>
        <translation>&lt;b&gt;Überlauf&lt;/b&gt;&lt;br&gt;Das genaue Ergebnis der letzten Operation&lt;br&gt;passte mit Vorzeichen gelesen nicht ins Wort&lt;br&gt;(+, -, * oder shl).</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Halb</translation>
    </message>
    <message>
        <source>BFloat16</source>
        <translation>BFloat16</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Vierfach</translation>
    </message>
    <message>
        <source>LE</source>
        <translation>LE</translation>
    </message>
    <message>
        <source>BE</source>
        <translation>BE</translation>
    </message>
    <message>
        <source>Chars</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>Half precision float</source>
        <translation>Gleitkommazahl halber Genauigkeit</translation>
    </message>
    <message>
        <source>an IEEE 754 half precision float&lt;br&gt;(binary16)</source>
        <translation>Gleitkommazahl halber Genauigkeit&lt;br&gt;nach IEEE 754 (binary16)</translation>
    </message>
    <message>
        <source>Brain float 16</source>
        <translation>Brain Float 16</translation>
    </message>
    <message>
        <source>a bfloat16: the top half&lt;br&gt;of a single precision float</source>
        <translation>bfloat16: die obere Hälfte einer&lt;br&gt;Gleitkommazahl einfacher Genauigkeit</translation>
    </message>
    <message>
        <source>Single precision float</source>
        <translation>Gleitkommazahl einfacher Genauigkeit</translation>
    </message>
    <message>
        <source>an IEEE 754 single precision float&lt;br&gt;(binary32, float)</source>
        <translation>Gleitkommazahl einfacher Genauigkeit&lt;br&gt;nach IEEE 754 (binary32, float)</translation>
    </message>
    <message>
        <source>Double precision float</source>
        <translation>Gleitkommazahl doppelter Genauigkeit</translation>
    </message>
    <message>
        <source>an IEEE 754 double precision float&lt;br&gt;(binary64, double)</source>
        <translation>Gleitkommazahl doppelter Genauigkeit&lt;br&gt;nach IEEE 754 (binary64, double)</translation>
    </message>
    <message>
        <source>Quadruple precision float</source>
        <translation>Gleitkommazahl vierfacher Genauigkeit</translation>
    </message>
    <message>
        <source>an IEEE 754 quadruple precision float&lt;br&gt;(binary128)</source>
        <translation>Gleitkommazahl vierfacher Genauigkeit&lt;br&gt;nach IEEE 754 (binary128)</translation>
    </message>
    <message>
        <source>Little-endian bytes</source>
        <translation>Bytes in Little-Endian-Folge</translation>
    </message>
    <message>
        <source>&lt;b&gt;LE&lt;/b&gt;: the word&apos;s bytes as a little-endian&lt;br&gt;machine stores them, from the lowest&lt;br&gt;address up.&lt;br&gt;Double click copies them.</source>
        <translation>&lt;b&gt;LE&lt;/b&gt;: die Bytes des Worts, wie eine&lt;br&gt;Little-Endian-Maschine sie speichert,&lt;br&gt;von der niedrigsten Adresse an.&lt;br&gt;Doppelklick kopiert sie.</translation>
    </message>
    <message>
        <source>Big-endian bytes</source>
        <translation>Bytes in Big-Endian-Folge</translation>
    </message>
    <message>
        <source>&lt;b&gt;BE&lt;/b&gt;: the word&apos;s bytes as a big-endian&lt;br&gt;machine stores them, from the lowest&lt;br&gt;address up.&lt;br&gt;Double click copies them.</source>
        <translation>&lt;b&gt;BE&lt;/b&gt;: die Bytes des Worts, wie eine&lt;br&gt;Big-Endian-Maschine sie speichert,&lt;br&gt;von der niedrigsten Adresse an.&lt;br&gt;Doppelklick kopiert sie.</translation>
    </message>
    <message>
        <source>ASCII characters</source>
        <translation>ASCII-Zeichen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Chars&lt;/b&gt;: the word&apos;s bytes as ASCII,&lt;br&gt;in the order of the hex digits;&lt;br&gt;a dot for every byte that is&lt;br&gt;no printable character.</source>
        <translation>&lt;b&gt;Zeichen&lt;/b&gt;: die Bytes des Worts als ASCII,&lt;br&gt;in der Folge der Hex-Ziffern;&lt;br&gt;ein Punkt für jedes Byte, das&lt;br&gt;kein druckbares Zeichen ist.</translation>
    </message>
    <message>
        <source>UTF-8 characters</source>
        <translation>UTF-8-Zeichen</translation>
    </message>
    <message>
        <source>&lt;b&gt;UTF-8&lt;/b&gt;: the characters the word&apos;s bytes&lt;br&gt;encode, in the order of the hex digits.&lt;br&gt;Controls and format characters show&lt;br&gt;as U+ and their number, a byte&lt;br&gt;of no character as �.</source>
        <translation>&lt;b&gt;UTF-8&lt;/b&gt;: die Zeichen, die die Bytes des Worts&lt;br&gt;kodieren, in der Folge der Hex-Ziffern.&lt;br&gt;Steuer- und Formatzeichen erscheinen&lt;br&gt;als U+ und ihre Nummer, ein Byte&lt;br&gt;ohne Zeichen als �.</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Ganzzahl</translation>
    </message>
    <message>
        <source>Floating Point</source>
        <translation>Gleitkomma</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: a click opens or closes&lt;br&gt;the section.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: ein Klick öffnet oder schließt&lt;br&gt;den Abschnitt.</translation>
    </message>
    <message>
        <source>Opens or closes the section</source>
        <translation>Öffnet oder schließt den Abschnitt</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: the word read as %2.&lt;br&gt;Type a number (1.5, -2e-3, 0x1.8p1,&lt;br&gt;inf, nan) and press Enter:&lt;br&gt;the word becomes its bits.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: das Wort gelesen als %2.&lt;br&gt;Eine Zahl eingeben (1.5, -2e-3, 0x1.8p1,&lt;br&gt;inf, nan) und Enter drücken:&lt;br&gt;das Wort erhält ihre Bits.</translation>
    </message>
    <message>
        <source>Marks the fields of &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;on the grid.</source>
        <translation>Markiert die Felder von &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;im Raster.</translation>
    </message>
    <message>
        <source>sign</source>
        <translation>Vorzeichen</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>fraction</source>
        <translation>Mantisse</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Fields of %1: %2, %3, %4</source>
        <translation>Felder von %1: %2, %3, %4</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Register layout</source>
        <translation>Registerlayout</translation>
    </message>
    <message>
        <source>&lt;b&gt;Register layout&lt;/b&gt;: the fields the word&lt;br&gt;is read through, over the grid and below it.&lt;br&gt;Its menu also opens the editor.</source>
        <translation>&lt;b&gt;Registerlayout&lt;/b&gt;: die Felder, durch die das Wort&lt;br&gt;gelesen wird, über dem Raster und darunter.&lt;br&gt;Sein Menü öffnet auch den Editor.</translation>
    </message>
    <message>
        <source>Layouts kept out</source>
        <translation>Ausgelassene Layouts</translation>
    </message>
    <message>
        <source>No Layout</source>
        <translation>Kein Layout</translation>
    </message>
    <message>
        <source>&amp;Edit Layouts...</source>
        <translation>Layouts &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Layouts kept out&lt;/b&gt;, so not offered:%1&lt;br&gt;A click opens the editor.</source>
        <translation>&lt;b&gt;Ausgelassene Layouts&lt;/b&gt;, daher nicht angeboten:%1&lt;br&gt;Ein Klick öffnet den Editor.</translation>
    </message>
</context>
<context>
    <name>TKelCalcDM</name>
    <message>
        <source>%1 The proxy password is kept for this session only.</source>
        <translation>%1 Das Proxy-Passwort gilt nur für diese Sitzung.</translation>
    </message>
    <message>
        <source>Unable to keep the settings: no home folder was found</source>
        <translation>Die Einstellungen können nicht gespeichert werden: Es wurde kein persönlicher Ordner gefunden</translation>
    </message>
</context>
<context>
    <name>TKelCalcForm</name>
    <message>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <source>Contents of Memory</source>
        <translation>Inhalt des Speichers</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>&lt;b&gt;Base&lt;/b&gt; to use&lt;br&gt;for calculations.</source>
        <translation>&lt;b&gt;Basis&lt;/b&gt; für&lt;br&gt;die Berechnungen.</translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation>8 Bit</translation>
    </message>
    <message>
        <source>16 bits</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <source>32 bits</source>
        <translation>32 Bit</translation>
    </message>
    <message>
        <source>64 bits</source>
        <translation>64 Bit</translation>
    </message>
    <message>
        <source>Bit size</source>
        <translation>Wortbreite</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bit Size&lt;/b&gt; to use&lt;br&gt;for calculations.</source>
        <translation>&lt;b&gt;Wortbreite&lt;/b&gt; für&lt;br&gt;die Berechnungen.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Abschneiden</translation>
    </message>
    <message>
        <source>Sign Extend</source>
        <translation>Vorzeichen erweitern</translation>
    </message>
    <message>
        <source>Size change</source>
        <translation>Größenwechsel</translation>
    </message>
    <message>
        <source>What to do with the&lt;br&gt;current value on a&lt;br&gt;&lt;b&gt;Bit Size&lt;/b&gt; change.</source>
        <translation>Was mit dem aktuellen&lt;br&gt;Wert bei einem Wechsel&lt;br&gt;der &lt;b&gt;Wortbreite&lt;/b&gt; geschieht.</translation>
    </message>
    <message>
        <source>No Spacing</source>
        <translation>Keine Gruppen</translation>
    </message>
    <message>
        <source>Byte Spacing</source>
        <translation>Byte-Gruppen</translation>
    </message>
    <message>
        <source>Word Spacing</source>
        <translation>Word-Gruppen</translation>
    </message>
    <message>
        <source>DWord Spacing</source>
        <translation>DWord-Gruppen</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Gruppierung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Grouping&lt;/b&gt; to use&lt;br&gt;for displaying values.</source>
        <translation>&lt;b&gt;Gruppierung&lt;/b&gt; für&lt;br&gt;die Anzeige der Werte.</translation>
    </message>
    <message>
        <source>Number of &lt;b&gt;Bits&lt;/b&gt; to&lt;br&gt;Shift or Rotate.</source>
        <translation>Anzahl der &lt;b&gt;Bits&lt;/b&gt; zum&lt;br&gt;Schieben oder Rotieren.</translation>
    </message>
    <message>
        <source>Bits to shift or rotate</source>
        <translation>Bits zum Schieben oder Rotieren</translation>
    </message>
    <message>
        <source>Last &amp;Error</source>
        <translation>Letzter &amp;Fehler</translation>
    </message>
    <message>
        <source>&amp;Readme</source>
        <translation>&amp;Liesmich</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;Check for Updates</source>
        <translation>Nach &amp;Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>&amp;What&apos;s New</source>
        <translation>&amp;Neuigkeiten</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>U&amp;nsigned</source>
        <translation>&amp;Vorzeichenlos</translation>
    </message>
    <message>
        <source>Clear List...</source>
        <translation>Liste leeren...</translation>
    </message>
    <message>
        <source>Clear recent files list</source>
        <translation>Liste der letzten Ergebnisse leeren</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Really clear recent files list?</source>
        <translation>Liste der letzten Ergebnisse wirklich leeren?</translation>
    </message>
    <message>
        <source>No Error currently</source>
        <translation>Zurzeit kein Fehler</translation>
    </message>
    <message>
        <source>Last Error: %1</source>
        <translation>Letzter Fehler: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Bits Panel</source>
        <translation>&amp;Bitanzeige</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal (0x)</source>
        <translation>&amp;Hexadezimal (0x)</translation>
    </message>
    <message>
        <source>&amp;C Literal</source>
        <translation>&amp;C-Literal</translation>
    </message>
    <message>
        <source>&amp;Signed Decimal</source>
        <translation>Dezimal mit &amp;Vorzeichen</translation>
    </message>
    <message>
        <source>&amp;Unsigned Decimal</source>
        <translation>&amp;Dezimal ohne Vorzeichen</translation>
    </message>
    <message>
        <source>&amp;Binary (0b)</source>
        <translation>&amp;Binär (0b)</translation>
    </message>
    <message>
        <source>&amp;Octal (0o)</source>
        <translation>&amp;Oktal (0o)</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Kopieren &amp;als</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Unable to evaluate Expression!</source>
        <translation>Der Ausdruck kann nicht ausgewertet werden!</translation>
    </message>
    <message>
        <source>Cannot use Symbol for Calc Font</source>
        <translation>Symbol kann nicht als Rechnerschrift verwendet werden</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to check for a newer version.
%1</source>
        <translation>Die Suche nach einer neueren Version ist fehlgeschlagen.
%1</translation>
    </message>
    <message>
        <source>128 bits</source>
        <translation>128 Bit</translation>
    </message>
    <message>
        <source>Octal as &amp;C writes it (0)</source>
        <translation>Oktal, wie &amp;C es schreibt (0)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>H&amp;alf Float</source>
        <translation>H&amp;alb-Float</translation>
    </message>
    <message>
        <source>BF&amp;loat16</source>
        <translation>BF&amp;loat16</translation>
    </message>
    <message>
        <source>&amp;Float</source>
        <translation>&amp;Float</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>Do&amp;uble</translation>
    </message>
    <message>
        <source>&amp;Quad Float</source>
        <translation>&amp;Quad-Float</translation>
    </message>
    <message>
        <source>&amp;Little-Endian Bytes</source>
        <translation>Bytes &amp;Little-Endian</translation>
    </message>
    <message>
        <source>Bi&amp;g-Endian Bytes</source>
        <translation>Bytes Bi&amp;g-Endian</translation>
    </message>
    <message>
        <source>Register &amp;Layouts...</source>
        <translation>Re&amp;gisterlayouts...</translation>
    </message>
    <message>
        <source>Fi&amp;elds</source>
        <translation>F&amp;elder</translation>
    </message>
    <message>
        <source>C &amp;Initializer</source>
        <translation>C-&amp;Initialisierer</translation>
    </message>
</context>
<context>
    <name>TKelCommandLine</name>
    <message>
        <source>A programmer&apos;s calculator for 64-bit integers in hexadecimal, decimal, octal and binary, with a paper trail.
The toolkit&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>Ein Rechner für Programmierer: ganze 64-Bit-Zahlen hexadezimal, dezimal, oktal und binär, mit Papierstreifen.
Die eigenen Optionen des Toolkits wie -platform, -display und -style werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Die Version des Programms anzeigen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation>Siehe %1 --help.</translation>
    </message>
</context>
<context>
    <name>TKelExprLine</name>
    <message>
        <source>C expression, such as (0x7F &lt;&lt; 4) | 1</source>
        <translation>C-Ausdruck, etwa (0x7F &lt;&lt; 4) | 1</translation>
    </message>
    <message>
        <source>C expression</source>
        <translation>C-Ausdruck</translation>
    </message>
    <message>
        <source>A &lt;b&gt;C expression&lt;/b&gt;, computed as you type.&lt;br&gt;Enter enters its value, Up and Down recall&lt;br&gt;the last ones, Esc closes the line.&lt;br&gt;Shortcut: [Ctrl-L]</source>
        <translation>Ein &lt;b&gt;C-Ausdruck&lt;/b&gt;, berechnet während der Eingabe.&lt;br&gt;Enter übernimmt seinen Wert, Auf und Ab holen&lt;br&gt;die letzten zurück, Esc schließt die Zeile.&lt;br&gt;Tastenkürzel: [Ctrl-L]</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&lt;b&gt;Close&lt;/b&gt; the expression line&lt;br&gt;Shortcut: [Esc]</source>
        <translation>Ausdruckszeile &lt;b&gt;schließen&lt;/b&gt;&lt;br&gt;Tastenkürzel: [Esc]</translation>
    </message>
    <message>
        <source>Close the expression line</source>
        <translation>Ausdruckszeile schließen</translation>
    </message>
</context>
<context>
    <name>TKelHelpViewer</name>
    <message>
        <source>KelVextal Pro Help</source>
        <translation>Hilfe zu KelVextal Pro</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Stichwort eingeben</translation>
    </message>
    <message>
        <source>Index keyword</source>
        <translation>Stichwort im Index</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Places of the keyword</source>
        <translation>Fundstellen des Stichworts</translation>
    </message>
    <message>
        <source>&amp;Found in:</source>
        <translation>&amp;Gefunden in:</translation>
    </message>
    <message>
        <source>Words to find, then Enter</source>
        <translation>Suchwörter, dann Eingabetaste</translation>
    </message>
    <message>
        <source>Search words</source>
        <translation>Suchwörter</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Gefundene Seiten</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>In&amp;halt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>Inha&amp;lt</translation>
    </message>
    <message>
        <source>No page holds all of these words.</source>
        <translation>Keine Seite enthält alle diese Wörter.</translation>
    </message>
</context>
<context>
    <name>TKelIniStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TKelLayoutBook</name>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
</context>
<context>
    <name>TKelLayoutFieldList</name>
    <message>
        <source>Bits of %1: %2</source>
        <translation>Bits von %1: %2</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>Wert von %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (bits %2): a click or Enter edits it.&lt;br&gt;Type a number or a value name and press Enter.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (Bits %2): ein Klick oder Enter bearbeitet ihn.&lt;br&gt;Eine Zahl oder einen Wertnamen eingeben und Enter drücken.</translation>
    </message>
    <message>
        <source>Bits %1</source>
        <translation>Bits %1</translation>
    </message>
    <message>
        <source>Bits %1; value names %2</source>
        <translation>Bits %1; Wertnamen %2</translation>
    </message>
</context>
<context>
    <name>TKelLayoutForm</name>
    <message>
        <source>Register Layouts</source>
        <translation>Registerlayouts</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Layout:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>Lös&amp;chen</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <source>Read from &amp;File...</source>
        <translation>Aus &amp;Datei lesen...</translation>
    </message>
    <message>
        <source>Reads a struct with bit-fields, #define pairs or a layouts file</source>
        <translation>Liest eine struct mit Bitfeldern, #define-Paare oder eine Layoutdatei</translation>
    </message>
    <message>
        <source>Read from &amp;Clipboard</source>
        <translation>Aus &amp;Zwischenablage lesen</translation>
    </message>
    <message>
        <source>Not read from the layouts file, which keeps them as they are:</source>
        <translation>Nicht aus der Layoutdatei gelesen, die sie unverändert behält:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesart</translation>
    </message>
    <message>
        <source>Value names</source>
        <translation>Wertnamen</translation>
    </message>
    <message>
        <source>&amp;Add Field</source>
        <translation>Feld &amp;anfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Field</source>
        <translation>Feld &amp;entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Signed (two&apos;s complement)</source>
        <translation>&amp;Vorzeichenbehaftet (Zweierkomplement)</translation>
    </message>
    <message>
        <source>&amp;High bit:</source>
        <translation>&amp;Höchstes Bit:</translation>
    </message>
    <message>
        <source>L&amp;ow bit:</source>
        <translation>N&amp;iedrigstes Bit:</translation>
    </message>
    <message>
        <source>Fi&amp;eld name:</source>
        <translation>&amp;Feldname:</translation>
    </message>
    <message>
        <source>Bits:</source>
        <translation>Bits:</translation>
    </message>
    <message>
        <source>&amp;Value names:</source>
        <translation>&amp;Wertnamen:</translation>
    </message>
    <message>
        <source>There is another layout named %1.</source>
        <translation>Es gibt schon ein Layout namens %1.</translation>
    </message>
    <message>
        <source>The layouts file keeps a layout %1 it could not read: give this one another name.</source>
        <translation>Die Layoutdatei enthält ein nicht lesbares Layout %1: Geben Sie diesem einen anderen Namen.</translation>
    </message>
    <message>
        <source>There is another field named %1.</source>
        <translation>Es gibt schon ein Feld namens %1.</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>vorzeichenbehaftet</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>vorzeichenlos</translation>
    </message>
    <message>
        <source>Read Layouts from File</source>
        <translation>Layouts aus Datei lesen</translation>
    </message>
    <message>
        <source>C headers and layouts files (*.h *.hpp *.hh *.c *.ini);;All files (*)</source>
        <translation>C-Header und Layoutdateien (*.h *.hpp *.hh *.c *.ini);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Die Zwischenablage enthält keinen Text.</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>No register layout was found in %1.</source>
        <translation>In %1 wurde kein Registerlayout gefunden.</translation>
    </message>
    <message>
        <source>Read Layout</source>
        <translation>Layout lesen</translation>
    </message>
    <message>
        <source>Layouts found in %1:</source>
        <translation>In %1 gefundene Layouts:</translation>
    </message>
    <message>
        <source>Not read from %1:</source>
        <translation>Nicht aus %1 gelesen:</translation>
    </message>
    <message>
        <source>(and %1 more)</source>
        <translation>(und %1 weitere)</translation>
    </message>
</context>
<context>
    <name>TKelPaperFindBar</name>
    <message>
        <source>Find in Paper Trail</source>
        <translation>Im Papierstreifen suchen</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Older match</source>
        <translation>Älterer Treffer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Older&lt;/b&gt; match&lt;br&gt;Shortcut: [Enter]</source>
        <translation>&lt;b&gt;Älterer&lt;/b&gt; Treffer&lt;br&gt;Tastenkürzel: [Enter]</translation>
    </message>
    <message>
        <source>Newer match</source>
        <translation>Neuerer Treffer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Newer&lt;/b&gt; match&lt;br&gt;Shortcut: [Shift-Enter]</source>
        <translation>&lt;b&gt;Neuerer&lt;/b&gt; Treffer&lt;br&gt;Tastenkürzel: [Shift-Enter]</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Close&lt;/b&gt; the find bar&lt;br&gt;Shortcut: [Esc]</source>
        <translation>Suchleiste &lt;b&gt;schließen&lt;/b&gt;&lt;br&gt;Tastenkürzel: [Esc]</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Treffer: %1</translation>
    </message>
</context>
<context>
    <name>TKelPaperPanel</name>
    <message>
        <source>Unable to print the Paper Trail.
%1</source>
        <translation>Der Papierstreifen kann nicht gedruckt werden.
%1</translation>
    </message>
    <message>
        <source>Paper Trail</source>
        <translation>Papierstreifen</translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Unable to save the Paper Trail to &quot;%1&quot;.
%2</source>
        <translation>Der Papierstreifen kann nicht unter „%1“ gespeichert werden.
%2</translation>
    </message>
</context>
<context>
    <name>TKelProxySecret</name>
    <message>
        <source>No secret store answers: the proxy password is kept for this session only.</source>
        <translation>Kein Passwortspeicher antwortet: Das Proxy-Passwort wird nur für diese Sitzung aufbewahrt.</translation>
    </message>
    <message>
        <source>Asking the secret store for the proxy password ...</source>
        <translation>Der Passwortspeicher wird nach dem Proxy-Passwort gefragt ...</translation>
    </message>
</context>
<context>
    <name>TKelUpdateCheck</name>
    <message>
        <source>Checking the website for a newer version ...</source>
        <translation>Auf der Website wird nach einer neueren Version gesucht ...</translation>
    </message>
</context>
<context>
    <name>TPaperCommentsForm</name>
    <message>
        <source>Comments to add to Paper Trail</source>
        <translation>Anmerkungen für den Papierstreifen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clears&lt;/b&gt; all the fields.&lt;br&gt;ShortCut: [Alt-L]</source>
        <translation>&lt;b&gt;Leert&lt;/b&gt; alle Felder.&lt;br&gt;Tastenkürzel: [Alt-L]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;&lt;br&gt;Shortcut: [F1]</source>
        <translation>&lt;b&gt;Hilfe&lt;/b&gt;&lt;br&gt;Tastenkürzel: [F1]</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer&lt;/b&gt; details&lt;br&gt;to Paper Trail.</source>
        <translation>Angaben in den Papierstreifen&lt;br&gt;&lt;b&gt;übernehmen&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; - no changes&lt;br&gt;applied - and exit.</source>
        <translation>&lt;b&gt;Abbrechen&lt;/b&gt; – ohne Änderungen&lt;br&gt;zu übernehmen – und schließen.</translation>
    </message>
    <message>
        <source>Include Title?</source>
        <translation>Titel einfügen?</translation>
    </message>
    <message>
        <source>Should a &lt;b&gt;Title&lt;/b&gt; or&lt;br&gt;&lt;b&gt;Comment&lt;/b&gt; be included?</source>
        <translation>Soll ein &lt;b&gt;Titel&lt;/b&gt; oder&lt;br&gt;eine &lt;b&gt;Anmerkung&lt;/b&gt; eingefügt werden?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Title&lt;/b&gt; or &lt;b&gt;Comment&lt;/b&gt;&lt;br&gt;to include in the&lt;br&gt;Paper Trial. Can also leave&lt;br&gt;blank to insert blank line.</source>
        <translation>&lt;b&gt;Titel&lt;/b&gt; oder &lt;b&gt;Anmerkung&lt;/b&gt;&lt;br&gt;für den Papierstreifen.&lt;br&gt;Leer lassen, um eine&lt;br&gt;Leerzeile einzufügen.</translation>
    </message>
    <message>
        <source>Include Author?</source>
        <translation>Autor einfügen?</translation>
    </message>
    <message>
        <source>Should &lt;b&gt;Author&lt;/b&gt; details&lt;br&gt;be included?</source>
        <translation>Sollen Angaben zum&lt;br&gt;&lt;b&gt;Autor&lt;/b&gt; eingefügt werden?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Author&lt;/b&gt; Details to&lt;br&gt;include in the&lt;br&gt;Paper Trial.</source>
        <translation>Angaben zum &lt;b&gt;Autor&lt;/b&gt;&lt;br&gt;für den&lt;br&gt;Papierstreifen.</translation>
    </message>
    <message>
        <source> Time Stamp </source>
        <translation> Zeitstempel </translation>
    </message>
    <message>
        <source>Type of &lt;b&gt;Time Stamp&lt;/b&gt;,&lt;br&gt;if any, to include&lt;br&gt;in the Paper Trial.</source>
        <translation>Art des &lt;b&gt;Zeitstempels&lt;/b&gt;,&lt;br&gt;falls einer in den&lt;br&gt;Papierstreifen soll.</translation>
    </message>
    <message>
        <source>No Time Stamp</source>
        <translation>Kein Zeitstempel</translation>
    </message>
    <message>
        <source>Date Only Time Stamp</source>
        <translation>Nur das Datum</translation>
    </message>
    <message>
        <source>Full Time Stamp</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
</context>
<context>
    <name>TVersionCheckForm</name>
    <message>
        <source>A newer version is available</source>
        <translation>Eine neuere Version ist verfügbar</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>Sie haben die neueste Version</translation>
    </message>
    <message>
        <source>The version could not be checked</source>
        <translation>Die Version konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>Upate Information for KelVextal Pro</source>
        <translation>Aktualisierungsinformationen zu KelVextal Pro</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>Website Version:</source>
        <translation>Version auf der Website:</translation>
    </message>
    <message>
        <source>Check Website</source>
        <translation>Website prüfen</translation>
    </message>
    <message>
        <source>Version Check</source>
        <translation>Versionsprüfung</translation>
    </message>
</context>
</TS>
