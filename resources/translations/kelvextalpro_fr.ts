<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>KelCExprMessages</name>
    <message>
        <source>the expression is too long</source>
        <translation>l’expression est trop longue</translation>
    </message>
    <message>
        <source>the expression is empty</source>
        <translation>l’expression est vide</translation>
    </message>
    <message>
        <source>a number is missing after &apos;%1&apos;</source>
        <translation>il manque un nombre après &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a number is missing before &apos;%1&apos;</source>
        <translation>il manque un nombre avant &apos;%1&apos;</translation>
    </message>
    <message>
        <source>an operator is missing before &apos;%1&apos;</source>
        <translation>il manque un opérateur avant &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;=&apos; would assign, and there is nothing to assign to: == compares</source>
        <translation>&apos;=&apos; affecterait une valeur, et il n’y a rien à quoi l’affecter&#xa0;: == compare</translation>
    </message>
    <message>
        <source>the numbers are integers: a float&apos;s bits come from f32(1.5) and the like</source>
        <translation>les nombres sont des entiers&#xa0;: les bits d’un flottant s’obtiennent avec f32(1.5) et ses semblables</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not part of the language</source>
        <translation>&apos;%1&apos; ne fait pas partie du langage</translation>
    </message>
    <message>
        <source>this &apos;(&apos; is never closed</source>
        <translation>cette &apos;(&apos; n’est jamais fermée</translation>
    </message>
    <message>
        <source>&apos;)&apos; without its &apos;(&apos;</source>
        <translation>&apos;)&apos; sans sa &apos;(&apos;</translation>
    </message>
    <message>
        <source>&apos;?&apos; is missing its &apos;:&apos;</source>
        <translation>il manque le &apos;:&apos; de ce &apos;?&apos;</translation>
    </message>
    <message>
        <source>&apos;:&apos; without its &apos;?&apos;</source>
        <translation>&apos;:&apos; sans son &apos;?&apos;</translation>
    </message>
    <message>
        <source>&apos;,&apos; stands only between a function&apos;s arguments</source>
        <translation>&apos;,&apos; ne se place qu’entre les arguments d’une fonction</translation>
    </message>
    <message>
        <source>unknown function &apos;%1&apos;</source>
        <translation>fonction inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown function &apos;%1&apos; (the names are in small letters: %2)</source>
        <translation>fonction inconnue &apos;%1&apos; (les noms s’écrivent en minuscules&#xa0;: %2)</translation>
    </message>
    <message>
        <source>%1() takes one argument</source>
        <translation>%1() prend un argument</translation>
    </message>
    <message>
        <source>%1() takes two arguments: %1(x, n)</source>
        <translation>%1() prend deux arguments&#xa0;: %1(x, n)</translation>
    </message>
    <message>
        <source>%1( is never closed</source>
        <translation>la parenthèse de %1( n’est jamais fermée</translation>
    </message>
    <message>
        <source>%1() takes a floating constant, such as %1(1.5)</source>
        <translation>%1() prend une constante flottante, par exemple %1(1.5)</translation>
    </message>
    <message>
        <source>%1() is not available yet</source>
        <translation>%1() n’est pas encore disponible</translation>
    </message>
    <message>
        <source>%1() needs a word of %2 bits or more</source>
        <translation>%1() exige un mot de %2 bits ou plus</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a function: write %1(x)</source>
        <translation>&apos;%1&apos; est une fonction&#xa0;: écrivez %1(x)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a type: write (%1)x</source>
        <translation>&apos;%1&apos; est un type&#xa0;: écrivez (%1)x</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no binary number</source>
        <translation>&apos;%1&apos; n’est ni un nom ni un nombre binaire</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no octal number</source>
        <translation>&apos;%1&apos; n’est ni un nom ni un nombre octal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no decimal number</source>
        <translation>&apos;%1&apos; n’est ni un nom ni un nombre décimal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no hexadecimal number</source>
        <translation>&apos;%1&apos; n’est ni un nom ni un nombre hexadécimal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no binary number (the names are in small letters: %2)</source>
        <translation>&apos;%1&apos; n’est ni un nom ni un nombre binaire (les noms s’écrivent en minuscules&#xa0;: %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no octal number (the names are in small letters: %2)</source>
        <translation>&apos;%1&apos; n’est ni un nom ni un nombre octal (les noms s’écrivent en minuscules&#xa0;: %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no decimal number (the names are in small letters: %2)</source>
        <translation>&apos;%1&apos; n’est ni un nom ni un nombre décimal (les noms s’écrivent en minuscules&#xa0;: %2)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no name and no hexadecimal number (the names are in small letters: %2)</source>
        <translation>&apos;%1&apos; n’est ni un nom ni un nombre hexadécimal (les noms s’écrivent en minuscules&#xa0;: %2)</translation>
    </message>
    <message>
        <source>a plain char is signed on x86-64 and unsigned on AArch64: write signed char or unsigned char</source>
        <translation>un char simple est signé sur x86-64 et non signé sur AArch64&#xa0;: écrivez signed char ou unsigned char</translation>
    </message>
    <message>
        <source>ans has no value here (there is no last result)</source>
        <translation>ans n’a pas de valeur ici (il n’y a pas de dernier résultat)</translation>
    </message>
    <message>
        <source>mem has no value here (there is no memory)</source>
        <translation>mem n’a pas de valeur ici (il n’y a pas de mémoire)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a binary digit</source>
        <translation>&apos;%1&apos; n’est pas un chiffre binaire</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an octal digit</source>
        <translation>&apos;%1&apos; n’est pas un chiffre octal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a decimal digit</source>
        <translation>&apos;%1&apos; n’est pas un chiffre décimal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a hexadecimal digit</source>
        <translation>&apos;%1&apos; n’est pas un chiffre hexadécimal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a binary digit (0b starts a binary number in every base: write 0x%2 for the hexadecimal one)</source>
        <translation>&apos;%1&apos; n’est pas un chiffre binaire (0b commence un nombre binaire dans toute base&#xa0;: écrivez 0x%2 pour le nombre hexadécimal)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs binary digits after it</source>
        <translation>&apos;%1&apos; doit être suivi de chiffres binaires</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs octal digits after it</source>
        <translation>&apos;%1&apos; doit être suivi de chiffres octaux</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs hexadecimal digits after it</source>
        <translation>&apos;%1&apos; doit être suivi de chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs binary digits after it (0b starts a binary number in every base: write 0x%2 for the hexadecimal one)</source>
        <translation>&apos;%1&apos; doit être suivi de chiffres binaires (0b commence un nombre binaire dans toute base&#xa0;: écrivez 0x%2 pour le nombre hexadécimal)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no suffix of C: u, l, ll, ul, lu, ull or llu</source>
        <translation>&apos;%1&apos; n’est pas un suffixe du C&#xa0;: u, l, ll, ul, lu, ull ou llu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no suffix of C: u, l, ll, ul, lu, ull or llu (0b starts a binary number in every base: write 0x%2 for the hexadecimal one)</source>
        <translation>&apos;%1&apos; n’est pas un suffixe du C&#xa0;: u, l, ll, ul, lu, ull ou llu (0b commence un nombre binaire dans toute base&#xa0;: écrivez 0x%2 pour le nombre hexadécimal)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after the number %2</source>
        <translation>&apos;%1&apos; après le nombre %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after the number %2 (0b starts a binary number in every base: write 0x%3 for the hexadecimal one)</source>
        <translation>&apos;%1&apos; après le nombre %2 (0b commence un nombre binaire dans toute base&#xa0;: écrivez 0x%3 pour le nombre hexadécimal)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; begins with 0, which C reads as octal: write 0o%2 for octal or %2 for decimal</source>
        <translation>&apos;%1&apos; commence par 0, ce que le C lit en octal&#xa0;: écrivez 0o%2 pour l’octal ou %2 pour le décimal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; begins with 0, which C reads as octal: write %2</source>
        <translation>&apos;%1&apos; commence par 0, ce que le C lit en octal&#xa0;: écrivez %2</translation>
    </message>
    <message>
        <source>a separator %1 stands between two digits</source>
        <translation>un séparateur %1 se place entre deux chiffres</translation>
    </message>
    <message>
        <source>the number is wider than 128 bits</source>
        <translation>le nombre dépasse 128 bits</translation>
    </message>
    <message>
        <source>this character constant is missing its closing &apos;</source>
        <translation>il manque à cette constante caractère son &apos; fermant</translation>
    </message>
    <message>
        <source>an empty character constant</source>
        <translation>une constante caractère vide</translation>
    </message>
    <message>
        <source>a character constant holds one ASCII character or a C escape</source>
        <translation>une constante caractère contient un caractère ASCII ou une séquence d’échappement du C</translation>
    </message>
    <message>
        <source>the escape&apos;s code is above 255 (&apos;%1&apos;)</source>
        <translation>le code de la séquence d’échappement dépasse 255 (&apos;%1&apos;)</translation>
    </message>
    <message>
        <source>&apos;\%1&apos; is no escape of C</source>
        <translation>&apos;\%1&apos; n’est pas une séquence d’échappement du C</translation>
    </message>
    <message>
        <source>this is no floating constant</source>
        <translation>ce n’est pas une constante flottante</translation>
    </message>
    <message>
        <source>No number</source>
        <translation>Aucun nombre</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Ce n’est pas un nombre</translation>
    </message>
    <message>
        <source>No digits</source>
        <translation>Aucun chiffre</translation>
    </message>
    <message>
        <source>No digits in the exponent</source>
        <translation>Aucun chiffre dans l’exposant</translation>
    </message>
    <message>
        <source>Unexpected text after the number</source>
        <translation>Texte inattendu après le nombre</translation>
    </message>
    <message>
        <source>A NaN payload is 0x and hexadecimal digits</source>
        <translation>La charge utile d’un NaN s’écrit 0x suivi de chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>No &quot;)&quot; after the NaN payload</source>
        <translation>Pas de &quot;)&quot; après la charge utile du NaN</translation>
    </message>
    <message>
        <source>NaN payload too large, at most %1</source>
        <translation>Charge utile du NaN trop grande, au plus %1</translation>
    </message>
    <message>
        <source>A signalling NaN needs a payload above 0</source>
        <translation>Un NaN signalant exige une charge utile supérieure à 0</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>a reader&apos;s own text, shown as it is</extracomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Division by Zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>the shift count %1 is negative</source>
        <translation>le décalage %1 est négatif</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>%1 is the column, %2 the message</extracomment>
        <translation>colonne %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>KelColorNames</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aqua</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Vert billet</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crème</translation>
    </message>
    <message>
        <source>Medium Grey</source>
        <translation>Gris moyen</translation>
    </message>
    <message>
        <source>Alice Blue</source>
        <translation>Bleu Alice</translation>
    </message>
    <message>
        <source>Antique White</source>
        <translation>Blanc antique</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aigue-marine</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>Azur</translation>
    </message>
    <message>
        <source>Beige</source>
        <translation>Beige</translation>
    </message>
    <message>
        <source>Bisque</source>
        <translation>Bisque</translation>
    </message>
    <message>
        <source>Blanched Almond</source>
        <translation>Amande blanchie</translation>
    </message>
    <message>
        <source>Blue Violet</source>
        <translation>Bleu violet</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brun</translation>
    </message>
    <message>
        <source>Burly Wood</source>
        <translation>Bois dur</translation>
    </message>
    <message>
        <source>Cadet Blue</source>
        <translation>Bleu cadet</translation>
    </message>
    <message>
        <source>Chartreuse</source>
        <translation>Chartreuse</translation>
    </message>
    <message>
        <source>Chocolate</source>
        <translation>Chocolat</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>Corail</translation>
    </message>
    <message>
        <source>Cornflower Blue</source>
        <translation>Bleuet</translation>
    </message>
    <message>
        <source>Corn Silk</source>
        <translation>Soie de maïs</translation>
    </message>
    <message>
        <source>Crimson</source>
        <translation>Cramoisi</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Dark Cyan</source>
        <translation>Cyan foncé</translation>
    </message>
    <message>
        <source>Dark Golden Rod</source>
        <translation>Verge d’or foncé</translation>
    </message>
    <message>
        <source>Dark Grey</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Dark Khaki</source>
        <translation>Kaki foncé</translation>
    </message>
    <message>
        <source>Dark Magenta</source>
        <translation>Magenta foncé</translation>
    </message>
    <message>
        <source>Dark Olive Green</source>
        <translation>Vert olive foncé</translation>
    </message>
    <message>
        <source>Dark Orange</source>
        <translation>Orange foncé</translation>
    </message>
    <message>
        <source>Dark Orchid</source>
        <translation>Orchidée foncé</translation>
    </message>
    <message>
        <source>Dark Red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Dark Salmon</source>
        <translation>Saumon foncé</translation>
    </message>
    <message>
        <source>Dark Sea Green</source>
        <translation>Vert d’eau foncé</translation>
    </message>
    <message>
        <source>Dark Slate Blue</source>
        <translation>Bleu ardoise foncé</translation>
    </message>
    <message>
        <source>Dark Slate Grey</source>
        <translation>Gris ardoise foncé</translation>
    </message>
    <message>
        <source>Dark Turquoise</source>
        <translation>Turquoise foncé</translation>
    </message>
    <message>
        <source>Dark Violet</source>
        <translation>Violet foncé</translation>
    </message>
    <message>
        <source>Deep Pink</source>
        <translation>Rose profond</translation>
    </message>
    <message>
        <source>Deep Sky Blue</source>
        <translation>Bleu ciel profond</translation>
    </message>
    <message>
        <source>Dim Grey</source>
        <translation>Gris terne</translation>
    </message>
    <message>
        <source>Dodger Blue</source>
        <translation>Bleu Dodger</translation>
    </message>
    <message>
        <source>Fire Brick</source>
        <translation>Brique</translation>
    </message>
    <message>
        <source>Floral White</source>
        <translation>Blanc floral</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Vert forêt</translation>
    </message>
    <message>
        <source>Gainsboro</source>
        <translation>Gainsboro</translation>
    </message>
    <message>
        <source>Ghost White</source>
        <translation>Blanc spectral</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Golden Rod</source>
        <translation>Verge d’or</translation>
    </message>
    <message>
        <source>Green Yellow</source>
        <translation>Vert-jaune</translation>
    </message>
    <message>
        <source>Honey Dew</source>
        <translation>Miellat</translation>
    </message>
    <message>
        <source>Hot Pink</source>
        <translation>Rose vif</translation>
    </message>
    <message>
        <source>Indian Red</source>
        <translation>Rouge indien</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Ivory</source>
        <translation>Ivoire</translation>
    </message>
    <message>
        <source>Khaki</source>
        <translation>Kaki</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>Lavender Blush</source>
        <translation>Lavande rosée</translation>
    </message>
    <message>
        <source>Lawn Green</source>
        <translation>Vert prairie</translation>
    </message>
    <message>
        <source>Lemon Chiffon</source>
        <translation>Mousseline citron</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Light Coral</source>
        <translation>Corail clair</translation>
    </message>
    <message>
        <source>Light Cyan</source>
        <translation>Cyan clair</translation>
    </message>
    <message>
        <source>Light Golden Rod</source>
        <translation>Verge d’or clair</translation>
    </message>
    <message>
        <source>Light Grey</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Light Pink</source>
        <translation>Rose clair</translation>
    </message>
    <message>
        <source>Light Salmon</source>
        <translation>Saumon clair</translation>
    </message>
    <message>
        <source>Light Sea Green</source>
        <translation>Vert d’eau clair</translation>
    </message>
    <message>
        <source>Light Sky Blue</source>
        <translation>Bleu ciel clair</translation>
    </message>
    <message>
        <source>Light Slate Grey</source>
        <translation>Gris ardoise clair</translation>
    </message>
    <message>
        <source>Light Steel Blue</source>
        <translation>Bleu acier clair</translation>
    </message>
    <message>
        <source>Light Yellow</source>
        <translation>Jaune clair</translation>
    </message>
    <message>
        <source>Lime Green</source>
        <translation>Vert lime</translation>
    </message>
    <message>
        <source>Linen</source>
        <translation>Lin</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Medium Aquamarine</source>
        <translation>Aigue-marine moyen</translation>
    </message>
    <message>
        <source>Medium Blue</source>
        <translation>Bleu moyen</translation>
    </message>
    <message>
        <source>Medium Orchid</source>
        <translation>Orchidée moyen</translation>
    </message>
    <message>
        <source>Medium Purple</source>
        <translation>Pourpre moyen</translation>
    </message>
    <message>
        <source>Medium Sea Green</source>
        <translation>Vert d’eau moyen</translation>
    </message>
    <message>
        <source>Medium Slate Blue</source>
        <translation>Bleu ardoise moyen</translation>
    </message>
    <message>
        <source>Medium Spring Green</source>
        <translation>Vert printemps moyen</translation>
    </message>
    <message>
        <source>Medium Turquoise</source>
        <translation>Turquoise moyen</translation>
    </message>
    <message>
        <source>Medium Violet Red</source>
        <translation>Rouge violacé moyen</translation>
    </message>
    <message>
        <source>Midnight Blue</source>
        <translation>Bleu minuit</translation>
    </message>
    <message>
        <source>Mint Cream</source>
        <translation>Crème de menthe</translation>
    </message>
    <message>
        <source>Misty Rose</source>
        <translation>Rose brumeux</translation>
    </message>
    <message>
        <source>Moccasin</source>
        <translation>Mocassin</translation>
    </message>
    <message>
        <source>Navajo White</source>
        <translation>Blanc navajo</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marine</translation>
    </message>
    <message>
        <source>Old Lace</source>
        <translation>Vieille dentelle</translation>
    </message>
    <message>
        <source>Olive Drab</source>
        <translation>Olive terne</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Orange Red</source>
        <translation>Rouge orangé</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidée</translation>
    </message>
    <message>
        <source>Pale Golden Rod</source>
        <translation>Verge d’or pâle</translation>
    </message>
    <message>
        <source>Pale Green</source>
        <translation>Vert pâle</translation>
    </message>
    <message>
        <source>Pale Turquoise</source>
        <translation>Turquoise pâle</translation>
    </message>
    <message>
        <source>Pale Violet Red</source>
        <translation>Rouge violacé pâle</translation>
    </message>
    <message>
        <source>Papaya Whip</source>
        <translation>Crème de papaye</translation>
    </message>
    <message>
        <source>Peach Puff</source>
        <translation>Pêche pâle</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>Pérou</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prune</translation>
    </message>
    <message>
        <source>Powder Blue</source>
        <translation>Bleu poudre</translation>
    </message>
    <message>
        <source>Rosy Brown</source>
        <translation>Brun rosé</translation>
    </message>
    <message>
        <source>Royal Blue</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Saddle Brown</source>
        <translation>Brun cuir</translation>
    </message>
    <message>
        <source>Salmon</source>
        <translation>Saumon</translation>
    </message>
    <message>
        <source>Sandy Brown</source>
        <translation>Brun sable</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Vert d’eau</translation>
    </message>
    <message>
        <source>Sea Shell</source>
        <translation>Coquillage</translation>
    </message>
    <message>
        <source>Sienna</source>
        <translation>Terre de Sienne</translation>
    </message>
    <message>
        <source>Slate Blue</source>
        <translation>Bleu ardoise</translation>
    </message>
    <message>
        <source>Slate Grey</source>
        <translation>Gris ardoise</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Spring Green</source>
        <translation>Vert printemps</translation>
    </message>
    <message>
        <source>Steel Blue</source>
        <translation>Bleu acier</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Tanné</translation>
    </message>
    <message>
        <source>Thistle</source>
        <translation>Chardon</translation>
    </message>
    <message>
        <source>Tomato</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Blé</translation>
    </message>
    <message>
        <source>White Smoke</source>
        <translation>Blanc fumée</translation>
    </message>
    <message>
        <source>Yellow Green</source>
        <translation>Jaune-vert</translation>
    </message>
    <message>
        <source>Red Clay</source>
        <translation>Argile rouge</translation>
    </message>
    <message>
        <source>Night Red</source>
        <translation>Rouge nuit</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Citron</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pêche</translation>
    </message>
    <message>
        <source>Mist Green</source>
        <translation>Vert brume</translation>
    </message>
    <message>
        <source>Night Green</source>
        <translation>Vert nuit</translation>
    </message>
    <message>
        <source>Tick Green</source>
        <translation>Vert coche</translation>
    </message>
    <message>
        <source>Green Apple</source>
        <translation>Pomme verte</translation>
    </message>
    <message>
        <source>Blue Green</source>
        <translation>Bleu-vert</translation>
    </message>
    <message>
        <source>Pale Blue</source>
        <translation>Bleu pâle</translation>
    </message>
    <message>
        <source>Sky Blue 2</source>
        <translation>Bleu ciel 2</translation>
    </message>
    <message>
        <source>Deep Blue</source>
        <translation>Bleu profond</translation>
    </message>
    <message>
        <source>Teal Grey</source>
        <translation>Gris sarcelle</translation>
    </message>
    <message>
        <source>Green Blue</source>
        <translation>Vert-bleu</translation>
    </message>
    <message>
        <source>Teal Blue</source>
        <translation>Bleu sarcelle</translation>
    </message>
    <message>
        <source>Night Blue</source>
        <translation>Bleu nuit</translation>
    </message>
    <message>
        <source>Bubble Gum</source>
        <translation>Chewing-gum</translation>
    </message>
    <message>
        <source>Periwinkle</source>
        <translation>Pervenche</translation>
    </message>
    <message>
        <source>Black Cherry</source>
        <translation>Cerise noire</translation>
    </message>
    <message>
        <source>Pink Carnation</source>
        <translation>Œillet rose</translation>
    </message>
    <message>
        <source>Violet Red</source>
        <translation>Rouge violacé</translation>
    </message>
    <message>
        <source>Light Purple</source>
        <translation>Pourpre clair</translation>
    </message>
    <message>
        <source>Dark Purple</source>
        <translation>Pourpre foncé</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acier</translation>
    </message>
    <message>
        <source>Desktop Background</source>
        <translation>Fond du bureau</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Titre actif</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Titre inactif</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Dégradé titre actif</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Dégradé titre inactif</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Texte du titre</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Texte titre inactif</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Fond des menus</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texte des menus</translation>
    </message>
    <message>
        <source>Menu Selection</source>
        <translation>Sélection de menu</translation>
    </message>
    <message>
        <source>Menu Bar Background</source>
        <translation>Fond barre de menus</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fond des fenêtres</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texte des fenêtres</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Cadre des fenêtres</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Bordure active</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Bordure inactive</translation>
    </message>
    <message>
        <source>Application WorkSpace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Selection Background</source>
        <translation>Fond de sélection</translation>
    </message>
    <message>
        <source>Selection Text</source>
        <translation>Texte de la sélection</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Face des boutons</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Ombre des boutons</translation>
    </message>
    <message>
        <source>Button Selection</source>
        <translation>Reflet des boutons</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texte des boutons</translation>
    </message>
    <message>
        <source>Grey Text</source>
        <translation>Texte grisé</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Ombre foncée 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Lumière 3D</translation>
    </message>
    <message>
        <source>Tool Tip Text</source>
        <translation>Texte des infobulles</translation>
    </message>
    <message>
        <source>Tool Tip Background</source>
        <translation>Fond des infobulles</translation>
    </message>
    <message>
        <source>ScrollBar</source>
        <translation>Barre de défilement</translation>
    </message>
    <message>
        <source>HotLight</source>
        <translation>Surbrillance</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>No Colour</source>
        <translation>Aucune couleur</translation>
    </message>
    <message>
        <source>Custom Colour ...</source>
        <translation>Autre couleur ...</translation>
    </message>
</context>
<context>
    <name>KelCoreMessages</name>
    <message>
        <source>Division by Zero</source>
        <translation>Division par zéro</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Dépassement d’entier</translation>
    </message>
    <message>
        <source>Invalid character found during Base Conversion</source>
        <translation>Caractère non valide trouvé lors de la conversion de base</translation>
    </message>
    <message>
        <source>Invalid Date/Time</source>
        <translation>Date/heure non valide</translation>
    </message>
    <message>
        <source>Invalid Date</source>
        <translation>Date non valide</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument non valide pour le codage de la date</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argument non valide pour le codage de l’heure</translation>
    </message>
    <message>
        <source>No number</source>
        <translation>Aucun nombre</translation>
    </message>
    <message>
        <source>Not a number</source>
        <translation>Ce n’est pas un nombre</translation>
    </message>
    <message>
        <source>No digits</source>
        <translation>Aucun chiffre</translation>
    </message>
    <message>
        <source>No digits in the exponent</source>
        <translation>Aucun chiffre dans l’exposant</translation>
    </message>
    <message>
        <source>Unexpected text after the number</source>
        <translation>Texte inattendu après le nombre</translation>
    </message>
    <message>
        <source>A NaN payload is 0x and hexadecimal digits</source>
        <translation>La charge utile d’un NaN s’écrit 0x suivi de chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>No &quot;)&quot; after the NaN payload</source>
        <translation>Pas de &quot;)&quot; après la charge utile du NaN</translation>
    </message>
    <message>
        <source>NaN payload too large, at most </source>
        <translation>Charge utile du NaN trop grande, au plus </translation>
    </message>
    <message>
        <source>A signalling NaN needs a payload above 0</source>
        <translation>Un NaN signalant exige une charge utile supérieure à 0</translation>
    </message>
</context>
<context>
    <name>KelKeys</name>
    <message>
        <source>Digit 0</source>
        <translation>Chiffre 0</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Chiffre 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Chiffre 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Chiffre 3</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Chiffre 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Chiffre 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Chiffre 6</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Chiffre 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Chiffre 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Chiffre 9</translation>
    </message>
    <message>
        <source>Digit A</source>
        <translation>Chiffre A</translation>
    </message>
    <message>
        <source>Digit B</source>
        <translation>Chiffre B</translation>
    </message>
    <message>
        <source>Digit C</source>
        <translation>Chiffre C</translation>
    </message>
    <message>
        <source>Digit D</source>
        <translation>Chiffre D</translation>
    </message>
    <message>
        <source>Digit E</source>
        <translation>Chiffre E</translation>
    </message>
    <message>
        <source>Digit F</source>
        <translation>Chiffre F</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add&lt;/b&gt;&lt;br&gt;Shortcut: [+]</source>
        <translation>&lt;b&gt;Additionner&lt;/b&gt;&lt;br&gt;Raccourci : [+]</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Subtract&lt;/b&gt;&lt;br&gt;Shortcut: [-]</source>
        <translation>&lt;b&gt;Soustraire&lt;/b&gt;&lt;br&gt;Raccourci : [-]</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>&lt;b&gt;Multiply&lt;/b&gt;&lt;br&gt;Shortcut: [*] or [X]</source>
        <translation>&lt;b&gt;Multiplier&lt;/b&gt;&lt;br&gt;Raccourci : [*] ou [X]</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>&lt;b&gt;Divide&lt;/b&gt;&lt;br&gt;Shortcut: [/]</source>
        <translation>&lt;b&gt;Diviser&lt;/b&gt;&lt;br&gt;Raccourci : [/]</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>&lt;b&gt;Modulo&lt;/b&gt;&lt;br&gt;Remainder after division&lt;br&gt;Shortcut: [%]</source>
        <translation>&lt;b&gt;Modulo&lt;/b&gt;&lt;br&gt;Reste de la division&lt;br&gt;Raccourci : [%]</translation>
    </message>
    <message>
        <source>And</source>
        <translation>Et</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;And&lt;/b&gt;&lt;br&gt;Shortcut: [&amp;]</source>
        <translation>&lt;b&gt;Et&lt;/b&gt; bit à bit&lt;br&gt;Raccourci : [&amp;]</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Ou</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Or&lt;/b&gt;&lt;br&gt;Shortcut: [&amp;#124; ]</source>
        <translation>&lt;b&gt;Ou&lt;/b&gt; bit à bit&lt;br&gt;Raccourci : [&amp;#124; ]</translation>
    </message>
    <message>
        <source>Exclusive or</source>
        <translation>Ou exclusif</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Xor&lt;/b&gt;&lt;br&gt;Exclusive Or&lt;br&gt;Shortcut: [^]</source>
        <translation>&lt;b&gt;Xor&lt;/b&gt; bit à bit&lt;br&gt;Ou exclusif&lt;br&gt;Raccourci : [^]</translation>
    </message>
    <message>
        <source>Exclusive nor</source>
        <translation>Non-ou exclusif</translation>
    </message>
    <message>
        <source>Not and</source>
        <translation>Non-et</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Nand&lt;/b&gt;&lt;br&gt;Not And&lt;br&gt;Shortcut: [#]</source>
        <translation>&lt;b&gt;Nand&lt;/b&gt; bit à bit&lt;br&gt;Non-et&lt;br&gt;Raccourci : [#]</translation>
    </message>
    <message>
        <source>Not or</source>
        <translation>Non-ou</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Nor&lt;/b&gt;&lt;br&gt;Not Or&lt;br&gt;Shortcut: [?]</source>
        <translation>&lt;b&gt;Nor&lt;/b&gt; bit à bit&lt;br&gt;Non-ou&lt;br&gt;Raccourci : [?]</translation>
    </message>
    <message>
        <source>Not</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Not&lt;/b&gt;&lt;br&gt;Shortcut: [~]</source>
        <translation>&lt;b&gt;Non&lt;/b&gt; bit à bit&lt;br&gt;Raccourci : [~]</translation>
    </message>
    <message>
        <source>Negate</source>
        <translation>Opposé</translation>
    </message>
    <message>
        <source>&lt;b&gt;Negative&lt;/b&gt; of the displayed Value&lt;br&gt;like Change Sign&lt;br&gt;Shortcut: [ _ ]</source>
        <translation>&lt;b&gt;Opposé&lt;/b&gt; de la valeur affichée&lt;br&gt;comme un changement de signe&lt;br&gt;Raccourci : [ _ ]</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Décalage à gauche</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Shift Left&lt;/b&gt;&lt;br&gt;Shortcut: [&amp;lt;]</source>
        <translation>&lt;b&gt;Décalage à gauche&lt;/b&gt; bit à bit&lt;br&gt;Raccourci : [&amp;lt;]</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Décalage à droite</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Shift Right&lt;/b&gt;&lt;br&gt;Shortcut: [&amp;gt;]</source>
        <translation>&lt;b&gt;Décalage à droite&lt;/b&gt; bit à bit&lt;br&gt;Raccourci : [&amp;gt;]</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Rotation à gauche</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Rotate Left&lt;/b&gt;&lt;br&gt;Shortcut: [ { ]</source>
        <translation>&lt;b&gt;Rotation à gauche&lt;/b&gt; bit à bit&lt;br&gt;Raccourci : [ { ]</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Rotation à droite</translation>
    </message>
    <message>
        <source>Bitwise &lt;b&gt;Rotate Right&lt;/b&gt;&lt;br&gt;Shortcut [ } ]</source>
        <translation>&lt;b&gt;Rotation à droite&lt;/b&gt; bit à bit&lt;br&gt;Raccourci [ } ]</translation>
    </message>
    <message>
        <source>Count one bits</source>
        <translation>Compter les bits à un</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Compter</translation>
    </message>
    <message>
        <source>&lt;b&gt;Count&lt;/b&gt; the one bits&lt;br&gt;of the word.&lt;br&gt;Shortcut: [Alt-N]</source>
        <translation>&lt;b&gt;Compter&lt;/b&gt; les bits à un&lt;br&gt;du mot.&lt;br&gt;Raccourci : [Alt-N]</translation>
    </message>
    <message>
        <source>Leading zeros</source>
        <translation>Zéros de tête</translation>
    </message>
    <message>
        <source>Lead 0</source>
        <translation>0 tête</translation>
    </message>
    <message>
        <source>&lt;b&gt;Leading Zeros&lt;/b&gt;: the zero bits&lt;br&gt;above the top one bit&lt;br&gt;(the word size for 0).&lt;br&gt;Shortcut: [Alt-L]</source>
        <translation>&lt;b&gt;Zéros de tête&lt;/b&gt; : les bits à zéro&lt;br&gt;au-dessus du bit à un le plus haut&lt;br&gt;(la taille du mot pour 0).&lt;br&gt;Raccourci : [Alt-L]</translation>
    </message>
    <message>
        <source>Trailing zeros</source>
        <translation>Zéros de queue</translation>
    </message>
    <message>
        <source>Trail 0</source>
        <translation>0 queue</translation>
    </message>
    <message>
        <source>&lt;b&gt;Trailing Zeros&lt;/b&gt;: the zero bits&lt;br&gt;below the lowest one bit&lt;br&gt;(the word size for 0).&lt;br&gt;Shortcut: [Alt-T]</source>
        <translation>&lt;b&gt;Zéros de queue&lt;/b&gt; : les bits à zéro&lt;br&gt;au-dessous du bit à un le plus bas&lt;br&gt;(la taille du mot pour 0).&lt;br&gt;Raccourci : [Alt-T]</translation>
    </message>
    <message>
        <source>Reverse bits</source>
        <translation>Inverser l’ordre des bits</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>&lt;b&gt;Reverse&lt;/b&gt; the bits of the word:&lt;br&gt;the top bit becomes bit 0.&lt;br&gt;Shortcut: [Alt-R]</source>
        <translation>&lt;b&gt;Inverser&lt;/b&gt; l’ordre des bits du mot :&lt;br&gt;le bit le plus haut devient le bit 0.&lt;br&gt;Raccourci : [Alt-R]</translation>
    </message>
    <message>
        <source>Swap bytes</source>
        <translation>Permuter les octets</translation>
    </message>
    <message>
        <source>Swap Bytes</source>
        <translation>Perm. octets</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swap Bytes&lt;/b&gt;: the word&apos;s bytes&lt;br&gt;in reverse order.&lt;br&gt;Shortcut: [Alt-S]</source>
        <translation>&lt;b&gt;Permuter les octets&lt;/b&gt; : les octets du mot&lt;br&gt;dans l’ordre inverse.&lt;br&gt;Raccourci : [Alt-S]</translation>
    </message>
    <message>
        <source>Left bracket</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Right bracket</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>&lt;b&gt;Equals&lt;/b&gt;&lt;br&gt;Shortcut: [=] or [Enter]</source>
        <translation>&lt;b&gt;Égal&lt;/b&gt;&lt;br&gt;Raccourci : [=] ou [Enter]</translation>
    </message>
    <message>
        <source>All clear</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>&lt;b&gt;All Clear&lt;/b&gt;&lt;br&gt;Shortcut: [Alt-A]</source>
        <translation>&lt;b&gt;Tout effacer&lt;/b&gt;&lt;br&gt;Raccourci : [Alt-A]</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear&lt;/b&gt;&lt;br&gt;Shortcut: [Alt-C] or [Delete]</source>
        <translation>&lt;b&gt;Effacer&lt;/b&gt;&lt;br&gt;Raccourci : [Alt-C] ou [Delete]</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>&lt;b&gt;BackSpace&lt;/b&gt;&lt;br&gt;Shortcut: [Backspace]</source>
        <translation>&lt;b&gt;Retour arrière&lt;/b&gt;&lt;br&gt;Raccourci : [Backspace]</translation>
    </message>
    <message>
        <source>Clear memory</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear Memory&lt;/b&gt;&lt;br&gt;Shortcut: [F6]</source>
        <translation>&lt;b&gt;Effacer la mémoire&lt;/b&gt;&lt;br&gt;Raccourci : [F6]</translation>
    </message>
    <message>
        <source>Add to memory</source>
        <translation>Ajouter à la mémoire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Add To Memory&lt;/b&gt;&lt;br&gt;Shortcut: [F7]</source>
        <translation>&lt;b&gt;Ajouter à la mémoire&lt;/b&gt;&lt;br&gt;Raccourci : [F7]</translation>
    </message>
    <message>
        <source>Subtract from memory</source>
        <translation>Soustraire de la mémoire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Subtract From Memory&lt;/b&gt;&lt;br&gt;Shortcut: [F8]</source>
        <translation>&lt;b&gt;Soustraire de la mémoire&lt;/b&gt;&lt;br&gt;Raccourci : [F8]</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Rappel de la mémoire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Memory Recall&lt;/b&gt;&lt;br&gt;Shortcut: [F9]</source>
        <translation>&lt;b&gt;Rappel de la mémoire&lt;/b&gt;&lt;br&gt;Raccourci : [F9]</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy&lt;/b&gt; Value as&lt;br&gt;displayed to ClipBoard.&lt;br&gt;ShortCut: [Ctrl-C] or [Ctrl-Ins]</source>
        <translation>&lt;b&gt;Copier&lt;/b&gt; la valeur telle&lt;br&gt;qu’affichée dans le presse-papiers.&lt;br&gt;Raccourci : [Ctrl-C] ou [Ctrl-Ins]</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>&lt;b&gt;Paste&lt;/b&gt; Value from Clipboard.&lt;br&gt;Shortcut: [Ctrl-V] or [Shift-Ins]</source>
        <translation>&lt;b&gt;Coller&lt;/b&gt; la valeur du presse-papiers.&lt;br&gt;Raccourci : [Ctrl-V] ou [Shift-Ins]</translation>
    </message>
    <message>
        <source>Copy memory</source>
        <translation>Copier la mémoire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Memory&lt;/b&gt; as&lt;br&gt;Displayed  to ClipBoard.&lt;br&gt;Shortcut: [F5]</source>
        <translation>&lt;b&gt;Copier la mémoire&lt;/b&gt; telle&lt;br&gt;qu’affichée dans le presse-papiers.&lt;br&gt;Raccourci : [F5]</translation>
    </message>
    <message>
        <source>Last ten results</source>
        <translation>Dix derniers résultats</translation>
    </message>
    <message>
        <source>&lt;b&gt;History&lt;/b&gt; List&lt;br&gt; Last 10 Results as displayed.&lt;br&gt;Shortcut: [Alt-H]</source>
        <translation>Liste de l&apos;&lt;b&gt;historique&lt;/b&gt;&lt;br&gt; Les 10 derniers résultats tels qu’affichés.&lt;br&gt;Raccourci : [Alt-H]</translation>
    </message>
    <message>
        <source>Information menu</source>
        <translation>Menu d’informations</translation>
    </message>
    <message>
        <source>&lt;b&gt;Info&lt;/b&gt; about KelVextal Pro.&lt;br&gt;Shortcut: [Alt-I]</source>
        <translation>&lt;b&gt;Informations&lt;/b&gt; sur KelVextal Pro.&lt;br&gt;Raccourci : [Alt-I]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;&lt;br&gt;Shortcut: [F1]</source>
        <translation>&lt;b&gt;Aide&lt;/b&gt;&lt;br&gt;Raccourci : [F1]</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&lt;b&gt;Options&lt;/b&gt;&lt;br&gt;Shortcut: [F10]</source>
        <translation>&lt;b&gt;Préférences&lt;/b&gt;&lt;br&gt;Raccourci : [F10]</translation>
    </message>
    <message>
        <source>Print paper trail</source>
        <translation>Imprimer la bande papier</translation>
    </message>
    <message>
        <source>&lt;b&gt;Print&lt;/b&gt; History (Paper Trail)&lt;br&gt;- even if not visible.&lt;br&gt;Shortcut: [Ctrl-P]</source>
        <translation>&lt;b&gt;Imprimer&lt;/b&gt; l’historique (bande papier)&lt;br&gt;– même s’il n’est pas visible.&lt;br&gt;Raccourci : [Ctrl-P]</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Modifier l’expression</translation>
    </message>
    <message>
        <source>Displays a Dialog with&lt;br&gt;the data that has&lt;br&gt;been entered as an&lt;br&gt;&lt;b&gt;editable expression&lt;/b&gt;.&lt;br&gt;Shortcut: [Q]</source>
        <translation>Affiche une boîte de dialogue&lt;br&gt;avec les données saisies&lt;br&gt;sous forme d&apos;&lt;br&gt;&lt;b&gt;expression modifiable&lt;/b&gt;.&lt;br&gt;Raccourci : [Q]</translation>
    </message>
    <message>
        <source>Clear paper trail</source>
        <translation>Effacer la bande papier</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clear Paper Trail&lt;/b&gt;&lt;br&gt;and do an &lt;b&gt;All Clear&lt;/b&gt;&lt;br&gt;on the Calculator.&lt;br&gt;Shortcut: [F2]</source>
        <translation>&lt;b&gt;Effacer la bande papier&lt;/b&gt;&lt;br&gt;et &lt;b&gt;tout effacer&lt;/b&gt;&lt;br&gt;dans la calculatrice.&lt;br&gt;Raccourci : [F2]</translation>
    </message>
    <message>
        <source>Copy selected line</source>
        <translation>Copier la ligne sélectionnée</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy Selected&lt;/b&gt; Item&lt;br&gt;to Clipboard.&lt;br&gt;Shortcut: [F3]</source>
        <translation>&lt;b&gt;Copier&lt;/b&gt; la ligne &lt;b&gt;sélectionnée&lt;/b&gt;&lt;br&gt;dans le presse-papiers.&lt;br&gt;Raccourci : [F3]</translation>
    </message>
    <message>
        <source>Copy all lines</source>
        <translation>Copier toutes les lignes</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copy All&lt;/b&gt; of Paper Trail&lt;br&gt;to Clipboard.&lt;br&gt;Shortcut: [F4]</source>
        <translation>&lt;b&gt;Copier toute&lt;/b&gt; la bande papier&lt;br&gt;dans le presse-papiers.&lt;br&gt;Raccourci : [F4]</translation>
    </message>
    <message>
        <source>Transfer line to calculator</source>
        <translation>Transférer la ligne vers la calculatrice</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer&lt;/b&gt; selected value&lt;br&gt;to Calculator.&lt;br&gt;Shortcut: [Ctrl-T]</source>
        <translation>&lt;b&gt;Transférer&lt;/b&gt; la valeur sélectionnée&lt;br&gt;vers la calculatrice.&lt;br&gt;Raccourci : [Ctrl-T]</translation>
    </message>
    <message>
        <source>Save paper trail</source>
        <translation>Enregistrer la bande papier</translation>
    </message>
    <message>
        <source>&lt;b&gt;Save&lt;/b&gt; Paper Trail&lt;br&gt;to Text File.&lt;br&gt;Shortcut: [Ctrl-S]</source>
        <translation>&lt;b&gt;Enregistrer&lt;/b&gt; la bande papier&lt;br&gt;dans un fichier texte.&lt;br&gt;Raccourci : [Ctrl-S]</translation>
    </message>
    <message>
        <source>Paper comments</source>
        <translation>Commentaires de la bande papier</translation>
    </message>
    <message>
        <source>Allows you to insert &lt;b&gt;Paper Comments&lt;/b&gt;,&lt;br&gt;including Title, Date/Time stamp, user, etc.&lt;br&gt;Shortcut: [Y]</source>
        <translation>Permet d’insérer des &lt;b&gt;commentaires&lt;/b&gt; dans la bande papier,&lt;br&gt;avec titre, date et heure, utilisateur, etc.&lt;br&gt;Raccourci : [Y]</translation>
    </message>
</context>
<context>
    <name>KelLayoutMessages</name>
    <message>
        <source>cannot read this line: %1</source>
        <translation>ligne illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>field %1 comes before the first [layout]</source>
        <translation>le champ %1 précède la première [disposition]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a layout name (printable characters without [, ] and :)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de disposition (caractères imprimables sans [, ] ni :)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a field name (letters, digits and _, not starting with a digit)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de champ (lettres, chiffres et _, sans chiffre au début)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a bit or a range hi:lo</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est ni un bit ni une plage haut:bas</translation>
    </message>
    <message>
        <source>%1: bits %2 go past bit 127</source>
        <translation>%1&#xa0;: les bits %2 dépassent le bit 127</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a value name NAME=NUMBER</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est pas un nom de valeur NOM=NOMBRE</translation>
    </message>
    <message>
        <source>%1: the value %2=%3 does not fit its %4 bits</source>
        <translation>%1&#xa0;: la valeur %2=%3 ne tient pas dans ses %4 bits</translation>
    </message>
    <message>
        <source>layout %1 appears twice (first at line %2)</source>
        <translation>la disposition %1 figure deux fois (d’abord à la ligne %2)</translation>
    </message>
    <message>
        <source>field %1 appears twice (first at line %2)</source>
        <translation>le champ %1 figure deux fois (d’abord à la ligne %2)</translation>
    </message>
    <message>
        <source>%1: the value name %2 appears twice</source>
        <translation>%1&#xa0;: le nom de valeur %2 figure deux fois</translation>
    </message>
    <message>
        <source>fields %1 (%2) and %3 (%4) overlap</source>
        <translation>les champs %1 (%2) et %3 (%4) se chevauchent</translation>
    </message>
    <message>
        <source>a bit-field of width 0 is not read: it moves the next field to another unit</source>
        <translation>un champ de bits de largeur 0 n’est pas lu&#xa0;: il déplace le champ suivant dans une autre unité</translation>
    </message>
    <message>
        <source>a packed struct is not read: packing lets its fields cross their units</source>
        <translation>une struct compactée n’est pas lue&#xa0;: le compactage laisse ses champs franchir leurs unités</translation>
    </message>
    <message>
        <source>field %1 crosses the %2-bit unit of its type: the compiler would move it to the next one</source>
        <translation>le champ %1 franchit l’unité de %2 bits de son type&#xa0;: le compilateur le déplacerait dans la suivante</translation>
    </message>
    <message>
        <source>field %1 is %2 bits wide, wider than its %3-bit type</source>
        <translation>le champ %1 a %2 bits, plus que son type de %3 bits</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an integer type a register field can have</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un type entier possible pour un champ de registre</translation>
    </message>
    <message>
        <source>a plain char is signed on x86-64 and unsigned on AArch64: write signed char or unsigned char</source>
        <translation>un char simple est signé sur x86-64 et non signé sur AArch64&#xa0;: écrivez signed char ou unsigned char</translation>
    </message>
    <message>
        <source>cannot read this member: %1</source>
        <translation>membre illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>a struct or union inside a struct is not read</source>
        <translation>une struct ou une union dans une struct n’est pas lue</translation>
    </message>
    <message>
        <source>%1 has no closing }</source>
        <translation>%1 n’a pas de } fermante</translation>
    </message>
    <message>
        <source>the width of %1 is not a constant: %2</source>
        <translation>la largeur de %1 n’est pas une constante&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 n’a pas de %2</translation>
    </message>
    <message>
        <source>%1 is not a bit from 0 to 127: %2</source>
        <translation>%1 n’est pas un bit de 0 à 127&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is not a constant: %2</source>
        <translation>%1 n’est pas une constante&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 = %2 is not one run of ones starting at bit %3</source>
        <translation>%1 = %2 n’est pas une suite continue de uns à partir du bit %3</translation>
    </message>
    <message>
        <source>no layout %1</source>
        <translation>aucune disposition %1</translation>
    </message>
    <message>
        <source>no layout found</source>
        <translation>aucune disposition trouvée</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>is larger than %1 MB and is not read</source>
        <translation>dépasse %1 Mo et n’est pas lu</translation>
    </message>
    <message>
        <source>is not a regular file and is not read</source>
        <translation>n’est pas un fichier ordinaire et n’est pas lu</translation>
    </message>
    <message>
        <source>%1: %2 does not fit its %3 bits</source>
        <translation>%1&#xa0;: %2 ne tient pas dans ses %3 bits</translation>
    </message>
    <message>
        <source>%1: no value typed</source>
        <translation>%1&#xa0;: aucune valeur saisie</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number or a value name</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n’est ni un nombre ni un nom de valeur</translation>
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
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>KelModules</name>
    <message>
        <source>The module %1 is missing (looked for in %2).</source>
        <translation>Le module %1 est introuvable (cherché dans %2).</translation>
    </message>
    <message>
        <source>The module %1 is not of this version of the program.</source>
        <translation>Le module %1 ne correspond pas à cette version du programme.</translation>
    </message>
    <message>
        <source>no record of its size and digest was found in %1.</source>
        <translation>sa taille et son empreinte ne figurent pas dans %1.</translation>
    </message>
    <message>
        <source>it is not the file that was installed with the program.</source>
        <translation>ce n’est pas le fichier installé avec le programme.</translation>
    </message>
    <message>
        <source>The module %1 cannot be loaded: %2</source>
        <translation>Le module %1 ne peut pas être chargé : %2</translation>
    </message>
</context>
<context>
    <name>KelPaperPrint</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>L’imprimante n’a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Impossible de commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>the windows, the network, printing, SVG pictures</source>
        <translation>les fenêtres, le réseau, l’impression, les images SVG</translation>
    </message>
    <message>
        <source>keeping the proxy password in the desktop&apos;s secret store</source>
        <translation>la conservation du mot de passe du proxy dans le trousseau du bureau</translation>
    </message>
    <message>
        <source>the test suite</source>
        <translation>la suite de tests</translation>
    </message>
    <message>
        <source>the speed measurements</source>
        <translation>les mesures de vitesse</translation>
    </message>
    <message>
        <source>the fuzz tests and the sanitizer builds</source>
        <translation>les tests à données aléatoires et les compilations avec sanitizers</translation>
    </message>
    <message>
        <source>compiling; the standard library linked into the program</source>
        <translation>la compilation ; la bibliothèque standard liée au programme</translation>
    </message>
    <message>
        <source>building</source>
        <translation>la construction</translation>
    </message>
    <message>
        <source>checking the desktop entry and the software metadata</source>
        <translation>la vérification de l’entrée de bureau et des métadonnées du logiciel</translation>
    </message>
    <message>
        <source>%1 is written in C++20 and made with these libraries and tools. Thanks to their authors.</source>
        <translation>%1 est écrit en C++20 et réalisé avec ces bibliothèques et outils. Merci à leurs auteurs.</translation>
    </message>
    <message>
        <source>Made with</source>
        <translation>Réalisé avec</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Pour</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Thanks also to everyone who reported a fault or asked for a feature. Write to %1.</source>
        <translation>Merci aussi à tous ceux qui ont signalé un défaut ou demandé une fonction. Écrivez à %1.</translation>
    </message>
    <message>
        <source>14 June 2024</source>
        <translation>14 juin 2024</translation>
    </message>
    <message>
        <source>Info About %1</source>
        <translation>Informations sur %1</translation>
    </message>
    <message>
        <source>%1 - released on %2</source>
        <translation>%1 – publiée le %2</translation>
    </message>
    <message>
        <source>Copyright © 2004-2024 The KelVextal Pro developers</source>
        <translation>Copyright © 2004-2024 Les développeurs de KelVextal Pro</translation>
    </message>
    <message>
        <source>Configuration Data is stored at:</source>
        <translation>Les données de configuration sont enregistrées dans :</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>fetching the version file of the update check</source>
        <translation>le téléchargement du fichier de version lors de la recherche de mises à jour</translation>
    </message>
    <message>
        <source>line editing at the prompt of kelvextal</source>
        <translation>l’édition de ligne à l’invite de kelvextal</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence : %1</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later</source>
        <translation>Licence publique générale GNU, version 3 ou ultérieure</translation>
    </message>
</context>
<context>
    <name>TCalcPrefColoursPage</name>
    <message>
        <source>Value Display Colour</source>
        <translation>Couleur de l’affichage de la valeur</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for &lt;b&gt;Value Display&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Couleur de fond&lt;/b&gt; de l’&lt;b&gt;affichage de la valeur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Value Display Font Colour</source>
        <translation>Couleur du texte de l’affichage de la valeur</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for &lt;b&gt;Value Display&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Couleur du texte&lt;/b&gt; de l’&lt;b&gt;affichage de la valeur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Memory Display Colour</source>
        <translation>Couleur de l’affichage de la mémoire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for &lt;b&gt;Memory Display&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Couleur de fond&lt;/b&gt; de l’&lt;b&gt;affichage de la mémoire&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Memory Display Font Colour</source>
        <translation>Couleur du texte de l’affichage de la mémoire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for &lt;b&gt;Memory Display&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Couleur du texte&lt;/b&gt; de l’&lt;b&gt;affichage de la mémoire&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Back Panel Colour</source>
        <translation>Couleur du panneau de fond</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for Calculator Panel.</source>
        <translation>&lt;b&gt;Couleur de fond&lt;/b&gt; du panneau de la calculatrice.</translation>
    </message>
    <message>
        <source>Focus Colour</source>
        <translation>Couleur du focus</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; of Editable fields&lt;br&gt;when they have the &lt;b&gt;focus&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Couleur de fond&lt;/b&gt; des champs modifiables&lt;br&gt;lorsqu’ils ont le &lt;b&gt;focus&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Hot Colour</source>
        <translation>Couleur de survol</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; of Editable fields&lt;br&gt;when the mouse passes over them.</source>
        <translation>&lt;b&gt;Couleur de fond&lt;/b&gt; des champs modifiables&lt;br&gt;lorsque la souris passe dessus.</translation>
    </message>
    <message>
        <source>Common Button Colour</source>
        <translation>Couleur des touches courantes</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for &lt;b&gt;Button Type 1&lt;/b&gt;&lt;br&gt;These are the most common.</source>
        <translation>&lt;b&gt;Couleur de fond&lt;/b&gt; des &lt;b&gt;touches de type 1&lt;/b&gt;.&lt;br&gt;Ce sont les plus courantes.</translation>
    </message>
    <message>
        <source>Common Button Font Colour</source>
        <translation>Couleur du texte des touches courantes</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for &lt;b&gt;Button Type 1&lt;/b&gt;&lt;br&gt;These are the most common.</source>
        <translation>&lt;b&gt;Couleur du texte&lt;/b&gt; des &lt;b&gt;touches de type 1&lt;/b&gt;.&lt;br&gt;Ce sont les plus courantes.</translation>
    </message>
    <message>
        <source>Clear/Eq Button Colour</source>
        <translation>Couleur des touches Effacer/Égal</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for &lt;b&gt;Button Type 2&lt;/b&gt;&lt;br&gt;These include the Equals Btn, All Clear Btn and Clear Btn.</source>
        <translation>&lt;b&gt;Couleur de fond&lt;/b&gt; des &lt;b&gt;touches de type 2&lt;/b&gt;.&lt;br&gt;Elles comprennent la touche Égal, la touche Tout effacer et la touche Effacer.</translation>
    </message>
    <message>
        <source>Clear/Eq Font Colour</source>
        <translation>Couleur du texte des touches Effacer/Égal</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for &lt;b&gt;Button Type 2&lt;/b&gt;&lt;br&gt;These include the Equals Btn, All Clear Btn and Clear Btn.</source>
        <translation>&lt;b&gt;Couleur du texte&lt;/b&gt; des &lt;b&gt;touches de type 2&lt;/b&gt;.&lt;br&gt;Elles comprennent la touche Égal, la touche Tout effacer et la touche Effacer.</translation>
    </message>
    <message>
        <source>Memory Button Colour</source>
        <translation>Couleur des touches mémoire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for &lt;b&gt;Button Type 3&lt;/b&gt;&lt;br&gt;These include the Memory Buttons.</source>
        <translation>&lt;b&gt;Couleur de fond&lt;/b&gt; des &lt;b&gt;touches de type 3&lt;/b&gt;.&lt;br&gt;Elles comprennent les touches mémoire.</translation>
    </message>
    <message>
        <source>Memory Button Font Colour</source>
        <translation>Couleur du texte des touches mémoire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for &lt;b&gt;Button Type 3&lt;/b&gt;&lt;br&gt;These include the Memory Buttons.</source>
        <translation>&lt;b&gt;Couleur du texte&lt;/b&gt; des &lt;b&gt;touches de type 3&lt;/b&gt;.&lt;br&gt;Elles comprennent les touches mémoire.</translation>
    </message>
    <message>
        <source>Enable Color Changing when Edit receives Focus?</source>
        <translation>Changer la couleur des champs qui reçoivent le focus&#xa0;?</translation>
    </message>
    <message>
        <source>When checked then the &lt;b&gt;Focus Colour&lt;/b&gt;&lt;br&gt;above will be used when editable controls&lt;br&gt;receive the focus.</source>
        <translation>Si cette case est cochée, la &lt;b&gt;couleur du focus&lt;/b&gt;&lt;br&gt;ci-dessus est utilisée lorsque les champs modifiables&lt;br&gt;reçoivent le focus.</translation>
    </message>
    <message>
        <source>Enable Hot Tracking in Edits?</source>
        <translation>Mettre en évidence les champs survolés&#xa0;?</translation>
    </message>
    <message>
        <source>When checked then the &lt;b&gt;Hot Colour&lt;/b&gt;&lt;br&gt;above will be used when editable controls&lt;br&gt;have the Mouse pass over them.</source>
        <translation>Si cette case est cochée, la &lt;b&gt;couleur de survol&lt;/b&gt;&lt;br&gt;ci-dessus est utilisée lorsque la souris&lt;br&gt;passe sur les champs modifiables.</translation>
    </message>
</context>
<context>
    <name>TCalcPrefDisplayPage</name>
    <message>
        <source>As Designed</source>
        <translation>Comme prévu</translation>
    </message>
    <message>
        <source>Logical</source>
        <translation>Logique</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Arithmétique</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Font&lt;/b&gt; to use&lt;br&gt;for Calculator.&lt;br&gt;Note that some areas&lt;br&gt;are using Graphics rather&lt;br&gt;than Fonts.</source>
        <translation>Choisissez la &lt;b&gt;police&lt;/b&gt;&lt;br&gt;de la calculatrice.&lt;br&gt;Certaines zones utilisent&lt;br&gt;des images plutôt&lt;br&gt;que des polices.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Size&lt;/b&gt; for the Calculator.</source>
        <translation>&lt;b&gt;Taille de police&lt;/b&gt; de la calculatrice.</translation>
    </message>
    <message>
        <source>Use XP Style Buttons if possible?</source>
        <translation>Utiliser si possible des touches de style XP&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then the Calculator&lt;br&gt;will use &lt;b&gt;XP Style&lt;/b&gt; Buttons when possible&lt;br&gt;thus ignoring button colour selection.</source>
        <translation>Si cette case est cochée, la calculatrice&lt;br&gt;utilise si possible des touches de &lt;b&gt;style XP&lt;/b&gt;,&lt;br&gt;sans tenir compte des couleurs choisies.</translation>
    </message>
    <message>
        <source>Use Sunken Font Style on Buttons?</source>
        <translation>Utiliser un texte en creux sur les touches&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then the Calculator&lt;br&gt;will use a &lt;b&gt;Sunken Font&lt;/b&gt;&lt;br&gt;on the Buttons where possible.</source>
        <translation>Si cette case est cochée, la calculatrice&lt;br&gt;utilise si possible un &lt;b&gt;texte en creux&lt;/b&gt;&lt;br&gt;sur les touches.</translation>
    </message>
    <message>
        <source>Calculator should Stay On Top?</source>
        <translation>Garder la calculatrice au premier plan&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then the Calculator Window&lt;br&gt;should &lt;b&gt;stay on top&lt;/b&gt; of other windows.</source>
        <translation>Si cette case est cochée, la fenêtre de la calculatrice&lt;br&gt;reste &lt;b&gt;au premier plan&lt;/b&gt; devant les autres fenêtres.</translation>
    </message>
    <message>
        <source>Load Memory at Calculator Start?</source>
        <translation>Charger la mémoire au démarrage de la calculatrice&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then the &lt;b&gt;Memory&lt;/b&gt;&lt;br&gt;is retained between calculator usages.</source>
        <translation>Si cette case est cochée, la &lt;b&gt;mémoire&lt;/b&gt;&lt;br&gt;est conservée d’une utilisation à l’autre.</translation>
    </message>
    <message>
        <source>Calculator recalls Last Position Displayed?</source>
        <translation>La calculatrice reprend sa dernière position&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then the Calculator Window&lt;br&gt;no longer starts at the screen centre&lt;br&gt;but uses the previously displayed one.</source>
        <translation>Si cette case est cochée, la fenêtre de la calculatrice&lt;br&gt;ne s’ouvre plus au centre de l’écran&lt;br&gt;mais à sa position précédente.</translation>
    </message>
    <message>
        <source>Read values as Unsigned?</source>
        <translation>Lire les valeurs comme non signées&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then &lt;b&gt;decimal&lt;/b&gt; values are&lt;br&gt;read and shown &lt;b&gt;unsigned&lt;/b&gt;, and&lt;br&gt;divide and mod work unsigned:&lt;br&gt;at 8 bits 0 - 1 shows 255.&lt;br&gt;Shortcut: [Ctrl-U]</source>
        <translation>Si cette case est cochée, les valeurs &lt;b&gt;décimales&lt;/b&gt;&lt;br&gt;sont lues et affichées &lt;b&gt;non signées&lt;/b&gt;, et&lt;br&gt;la division et le modulo travaillent non signés&#xa0;:&lt;br&gt;sur 8 bits, 0 - 1 donne 255.&lt;br&gt;Raccourci&#xa0;: [Ctrl-U]</translation>
    </message>
    <message>
        <source>Calculator Font</source>
        <translation>Police de la calculatrice</translation>
    </message>
    <message>
        <source>Shift Mode</source>
        <translation>Mode de décalage</translation>
    </message>
    <message>
        <source>Dec Keeps the Bit Size?</source>
        <translation>Déc garde la taille en bits ?</translation>
    </message>
    <message>
        <source>If checked, then &lt;b&gt;Dec&lt;/b&gt; keeps the &lt;b&gt;Bit Size&lt;/b&gt;:&lt;br&gt;at 8 bits 127 + 1 shows -128,&lt;br&gt;and the size can be changed in Dec.&lt;br&gt;Otherwise Dec works at 64 bits.</source>
        <translation>Si coché, &lt;b&gt;Déc&lt;/b&gt; garde la &lt;b&gt;taille en bits&lt;/b&gt; :&lt;br&gt;à 8 bits, 127 + 1 donne -128,&lt;br&gt;et la taille peut changer en Déc.&lt;br&gt;Sinon, Déc travaille sur 64 bits.</translation>
    </message>
    <message>
        <source>What &lt;b&gt;Shift Right&lt;/b&gt; fills the top bits with:&lt;br&gt;&lt;b&gt;As Designed&lt;/b&gt; the top bit at 8 and 16 bits,&lt;br&gt;zeros at 32 bits and above&lt;br&gt;and when read unsigned;&lt;br&gt;&lt;b&gt;Logical&lt;/b&gt; zeros;&lt;br&gt;&lt;b&gt;Arithmetic&lt;/b&gt; copies of the top bit.</source>
        <translation>Ce dont le &lt;b&gt;décalage à droite&lt;/b&gt; remplit les bits de poids fort&#xa0;:&lt;br&gt;&lt;b&gt;Comme prévu&lt;/b&gt;&#xa0;: le bit de poids fort sur 8 et 16 bits,&lt;br&gt;des zéros à partir de 32 bits&lt;br&gt;et en lecture non signée&#xa0;;&lt;br&gt;&lt;b&gt;Logique&lt;/b&gt;&#xa0;: des zéros&#xa0;;&lt;br&gt;&lt;b&gt;Arithmétique&lt;/b&gt;&#xa0;: des copies du bit de poids fort.</translation>
    </message>
</context>
<context>
    <name>TCalcPrefForm</name>
    <message>
        <source>KelVextal Pro Options</source>
        <translation>KelVextal Pro – Préférences</translation>
    </message>
    <message>
        <source>Factory</source>
        <translation>Défaut</translation>
    </message>
    <message>
        <source>Use the &lt;b&gt;Enhanced&lt;/b&gt; Defaults.&lt;br&gt;These are the Recommended Settings.&lt;br&gt;May not appear good on some Monitors.</source>
        <translation>Utiliser les valeurs par défaut &lt;b&gt;améliorées&lt;/b&gt;.&lt;br&gt;Ce sont les réglages recommandés.&lt;br&gt;Leur rendu peut être médiocre sur certains écrans.</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Use &lt;b&gt;Plain Settings&lt;/b&gt;&lt;br&gt;that should be okay on all Machines.</source>
        <translation>Utiliser des &lt;b&gt;réglages sobres&lt;/b&gt;&lt;br&gt;qui conviennent à toutes les machines.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;&lt;br&gt;Shortcut: [F1]</source>
        <translation>&lt;b&gt;Aide&lt;/b&gt;&lt;br&gt;Raccourci&#xa0;: [F1]</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>&lt;b&gt;Apply Changes&lt;/b&gt; and exit.&lt;br&gt;ShortCut: [Enter]</source>
        <translation>&lt;b&gt;Appliquer les modifications&lt;/b&gt; et fermer.&lt;br&gt;Raccourci&#xa0;: [Enter]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; - no changes&lt;br&gt;applied - and exit.&lt;br&gt;ShortCut: [Esc]</source>
        <translation>&lt;b&gt;Annuler&lt;/b&gt; – aucune modification&lt;br&gt;appliquée – et fermer.&lt;br&gt;Raccourci&#xa0;: [Esc]</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Paper Trail</source>
        <translation>Bande papier</translation>
    </message>
    <message>
        <source>Tool Tips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Divers</translation>
    </message>
</context>
<context>
    <name>TCalcPrefMiscPage</name>
    <message>
        <source>&quot;All Clear&quot; (AC) to clear Memory as well?</source>
        <translation>«&#xa0;Tout effacer&#xa0;» (AC) efface aussi la mémoire&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then the &lt;b&gt;AC (All Clear)&lt;/b&gt; Button&lt;br&gt;and the &lt;b&gt;Paper Clear Button&lt;/b&gt;&lt;br&gt;would also clear the &lt;b&gt;Memory&lt;/b&gt;&lt;br&gt;when pressed.</source>
        <translation>Si cette case est cochée, la touche &lt;b&gt;AC (Tout effacer)&lt;/b&gt;&lt;br&gt;et la touche &lt;b&gt;Effacer la bande&lt;/b&gt;&lt;br&gt;effacent aussi la &lt;b&gt;mémoire&lt;/b&gt;&lt;br&gt;lorsqu’on les presse.</translation>
    </message>
    <message>
        <source>Use &lt;Esc&gt; to close calculator?</source>
        <translation>Fermer la calculatrice avec &lt;Esc&gt;&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then pressing &lt;b&gt;[Esc]&lt;/b&gt;&lt;br&gt;will close the Calculator Window.</source>
        <translation>Si cette case est cochée, la touche &lt;b&gt;[Esc]&lt;/b&gt;&lt;br&gt;ferme la fenêtre de la calculatrice.</translation>
    </message>
    <message>
        <source>Should &quot;NOT&quot; be a prefix function?</source>
        <translation>«&#xa0;NOT&#xa0;» doit-il être une fonction préfixe&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then the Trigonometric, Logarithmic and other Functions are treated as Prefix Functions - thus you would press 5 + Log 10 rather than 5 + 10 Log</source>
        <translation>Si cette case est cochée, les fonctions trigonométriques, logarithmiques et autres sont traitées comme des fonctions préfixes – on tape donc 5 + Log 10 au lieu de 5 + 10 Log</translation>
    </message>
    <message>
        <source>Calculator to use normal Precedence for Operators?</source>
        <translation>Utiliser la priorité habituelle des opérateurs&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then 5  + 2 * 3 = 11.&lt;br&gt;If Unchecked then 5 + 2 * 3 = 21.</source>
        <translation>Si cette case est cochée, 5 + 2 * 3 = 11.&lt;br&gt;Sinon, 5 + 2 * 3 = 21.</translation>
    </message>
    <message>
        <source> Show Calculator </source>
        <translation> Afficher la calculatrice </translation>
    </message>
    <message>
        <source>When Calculator is in the &lt;b&gt;Tray&lt;/b&gt;,&lt;br&gt;, Minimised, or Hidden&lt;br&gt;then this &lt;b&gt;key&lt;/b&gt; will bring it to the front.</source>
        <translation>Lorsque la calculatrice est dans la &lt;b&gt;zone de notification&lt;/b&gt;,&lt;br&gt;réduite ou masquée,&lt;br&gt;cette &lt;b&gt;touche&lt;/b&gt; la ramène au premier plan.</translation>
    </message>
</context>
<context>
    <name>TCalcPrefPage</name>
    <message>
        <source>Choose Colour from&lt;br&gt;System &lt;b&gt;Colour Dialog&lt;/b&gt;.</source>
        <translation>Choisir la couleur dans&lt;br&gt;la &lt;b&gt;boîte de dialogue des couleurs&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>TCalcPrefPaperPage</name>
    <message>
        <source>&lt;b&gt;Background Colour&lt;/b&gt; for &lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Couleur de fond&lt;/b&gt; de la &lt;b&gt;bande papier&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for &lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Couleur du texte&lt;/b&gt; de la &lt;b&gt;bande papier&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font&lt;/b&gt; used for&lt;br&gt;&lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Police&lt;/b&gt; de la&lt;br&gt;&lt;b&gt;bande papier&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Size of &lt;b&gt;Font&lt;/b&gt; used for&lt;br&gt;&lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>Taille de la &lt;b&gt;police&lt;/b&gt; de la&lt;br&gt;&lt;b&gt;bande papier&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Number of &lt;b&gt;lines&lt;/b&gt;&lt;br&gt;displayed in the &lt;b&gt;Paper Trail&lt;/b&gt;.&lt;br&gt;Will reduce number&lt;br&gt;of units displayed.</source>
        <translation>Nombre de &lt;b&gt;lignes&lt;/b&gt;&lt;br&gt;affichées dans la &lt;b&gt;bande papier&lt;/b&gt;.&lt;br&gt;Réduit le nombre&lt;br&gt;d’éléments affichés.</translation>
    </message>
    <message>
        <source>Choose &lt;b&gt;Font&lt;b&gt; to use when&lt;br&gt;printing the &lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>Choisissez la &lt;b&gt;police&lt;/b&gt; pour&lt;br&gt;imprimer la &lt;b&gt;bande papier&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Size&lt;/b&gt; (in points)&lt;br&gt;of the&lt;b&gt;Font&lt;b&gt; to use when&lt;br&gt;printing the &lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Taille&lt;/b&gt; (en points)&lt;br&gt;de la &lt;b&gt;police&lt;/b&gt; pour&lt;br&gt;imprimer la &lt;b&gt;bande papier&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Top&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Marge&lt;/b&gt; du &lt;b&gt;haut&lt;/b&gt;&lt;br&gt;de la page imprimée, en pixels.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Bottom&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Marge&lt;/b&gt; du &lt;b&gt;bas&lt;/b&gt;&lt;br&gt;de la page imprimée, en pixels.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Margin&lt;/b&gt; at the &lt;b&gt;Left&lt;/b&gt;&lt;br&gt;of the printed page in pixels.</source>
        <translation>&lt;b&gt;Marge&lt;/b&gt; de &lt;b&gt;gauche&lt;/b&gt;&lt;br&gt;de la page imprimée, en pixels.</translation>
    </message>
    <message>
        <source>Show Memory in Paper Trail?</source>
        <translation>Afficher la mémoire dans la bande papier&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then when &lt;b&gt;Memory&lt;/b&gt;&lt;br&gt;buttons are pushed the contents of &lt;br&gt;the &lt;b&gt;Memory&lt;/b&gt; will be displayed&lt;br&gt;with a &lt;b&gt;M:&lt;/b&gt; prefix.</source>
        <translation>Si cette case est cochée, quand on presse les touches&lt;br&gt;&lt;b&gt;mémoire&lt;/b&gt;, le contenu de&lt;br&gt;la &lt;b&gt;mémoire&lt;/b&gt; est affiché&lt;br&gt;avec le préfixe &lt;b&gt;M:&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Operators on the Same Line?</source>
        <translation>Opérateurs sur la même ligne&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then &lt;b&gt;Operators&lt;/b&gt;&lt;br&gt;appear on the Same Line as the &lt;br&gt;&lt;b&gt;Operand&lt;/b&gt; following it.&lt;br&gt;This allows more to fit on the &lt;b&gt;Paper Trail&lt;/b&gt;.</source>
        <translation>Si cette case est cochée, les &lt;b&gt;opérateurs&lt;/b&gt;&lt;br&gt;apparaissent sur la même ligne que&lt;br&gt;l’&lt;b&gt;opérande&lt;/b&gt; qui les suit.&lt;br&gt;La &lt;b&gt;bande papier&lt;/b&gt; en contient ainsi davantage.</translation>
    </message>
    <message>
        <source>Paper Trail Visible?</source>
        <translation>Bande papier visible&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then the &lt;b&gt;Paper Trail&lt;/b&gt; appears&lt;br&gt;.Otherwise you get a smaller calculator.</source>
        <translation>Si cette case est cochée, la &lt;b&gt;bande papier&lt;/b&gt; apparaît.&lt;br&gt;Sinon, la calculatrice est plus petite.</translation>
    </message>
    <message>
        <source>Paper Button Visible?</source>
        <translation>Bouton de la bande visible&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, then the &lt;b&gt;Paper Button&lt;/b&gt;&lt;br&gt;appears in the caption.&lt;br&gt;This has no effect when using Vista or above.</source>
        <translation>Si cette case est cochée, le &lt;b&gt;bouton de la bande&lt;/b&gt;&lt;br&gt;apparaît dans la barre de titre.&lt;br&gt;Sans effet sous Vista et ultérieur.</translation>
    </message>
    <message>
        <source> Display on Startup</source>
        <translation> Afficher au démarrage</translation>
    </message>
    <message>
        <source>Items to display in the Paper Trail when the Calculator Starts</source>
        <translation>Éléments affichés dans la bande papier au démarrage de la calculatrice</translation>
    </message>
    <message>
        <source>Precedence State</source>
        <translation>Priorité des opérateurs</translation>
    </message>
    <message>
        <source>Prefix Functions</source>
        <translation>Fonctions préfixes</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Bit Size</source>
        <translation>Taille en bits</translation>
    </message>
    <message>
        <source>Paper Trail Colour</source>
        <translation>Couleur de la bande papier</translation>
    </message>
    <message>
        <source>Paper Trail Font  Colour</source>
        <translation>Couleur du texte de la bande papier</translation>
    </message>
    <message>
        <source>Paper Trail Font</source>
        <translation>Police de la bande papier</translation>
    </message>
    <message>
        <source>Height of Paper Trail in lines:</source>
        <translation>Hauteur de la bande papier en lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Printer Font</source>
        <translation>Police d’impression</translation>
    </message>
    <message>
        <source>Margin Top</source>
        <translation>Marge haut</translation>
    </message>
    <message>
        <source>Margin Bottom</source>
        <translation>Marge bas</translation>
    </message>
    <message>
        <source>Margin Left</source>
        <translation>Marge gauche</translation>
    </message>
</context>
<context>
    <name>TCalcPrefToolTipsPage</name>
    <message>
        <source>Show Tool Tips (Hints)</source>
        <translation>Afficher les infobulles (conseils)</translation>
    </message>
    <message>
        <source>When Checked &lt;b&gt;Tool Tips&lt;/b&gt; or Hints&lt;br&gt;are shown when the Mouse passes over&lt;br&gt;Controls that have Hints.</source>
        <translation>Si cette case est cochée, des &lt;b&gt;infobulles&lt;/b&gt;&lt;br&gt;apparaissent lorsque la souris passe&lt;br&gt;sur les contrôles qui en ont.</translation>
    </message>
    <message>
        <source>Specifies the &lt;b&gt;time interval&lt;/b&gt; (in ms)&lt;br&gt;that passes before the Tool Tip&lt;br&gt;appears when you places your&lt;br&gt;mouse pointer on the object.</source>
        <translation>Indique le &lt;b&gt;délai&lt;/b&gt; (en ms)&lt;br&gt;avant l’apparition de l’infobulle&lt;br&gt;lorsque vous placez le pointeur&lt;br&gt;de la souris sur l’objet.</translation>
    </message>
    <message>
        <source>Specifies the &lt;b&gt;time interval&lt;/b&gt; (in ms)&lt;br&gt;to wait before hiding the Tool Tip&lt;br&gt;if the mouse has not moved&lt;br&gt;from the object.</source>
        <translation>Indique le &lt;b&gt;délai&lt;/b&gt; (en ms)&lt;br&gt;avant de masquer l’infobulle&lt;br&gt;si la souris n’a pas quitté&lt;br&gt;l’objet.</translation>
    </message>
    <message>
        <source>Specifies the &lt;b&gt;time interval&lt;/b&gt; (in ms)&lt;br&gt;to wait before bringing up a Tool Tip&lt;br&gt;if a Tool Tip has&lt;br&gt;already been shown.</source>
        <translation>Indique le &lt;b&gt;délai&lt;/b&gt; (en ms)&lt;br&gt;avant d’afficher une infobulle&lt;br&gt;si une infobulle a&lt;br&gt;déjà été affichée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Backgound Colour&lt;/b&gt; for Tool Tips&lt;br&gt;or Hints.</source>
        <translation>&lt;b&gt;Couleur de fond&lt;/b&gt; des infobulles&lt;br&gt;ou conseils.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Colour&lt;/b&gt; for Tool Tips&lt;br&gt; or Hints.</source>
        <translation>&lt;b&gt;Couleur du texte&lt;/b&gt; des infobulles&lt;br&gt;ou conseils.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font&lt;/b&gt; for Tool Tips&lt;br&gt;or Hints.</source>
        <translation>&lt;b&gt;Police&lt;/b&gt; des infobulles&lt;br&gt;ou conseils.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Font Size&lt;/b&gt; for Tool Tips&lt;br&gt;or Hints.</source>
        <translation>&lt;b&gt;Taille de police&lt;/b&gt; des infobulles&lt;br&gt;ou conseils.</translation>
    </message>
    <message>
        <source>Pause (ms)</source>
        <translation>Délai (ms)</translation>
    </message>
    <message>
        <source>Hide Pause (ms)</source>
        <translation>Masquer après (ms)</translation>
    </message>
    <message>
        <source>Short Pause (ms)</source>
        <translation>Délai court (ms)</translation>
    </message>
    <message>
        <source>Tool Tip Colour</source>
        <translation>Couleur des infobulles</translation>
    </message>
    <message>
        <source>Tool Tip Font Colour</source>
        <translation>Couleur du texte des infobulles</translation>
    </message>
    <message>
        <source>Tool Tip Font</source>
        <translation>Police des infobulles</translation>
    </message>
</context>
<context>
    <name>TCalcPrefUpdatesPage</name>
    <message>
        <source>Use the Internet to check for Newer Version each Week?</source>
        <translation>Rechercher chaque semaine une nouvelle version sur Internet&#xa0;?</translation>
    </message>
    <message>
        <source>If checked, once a week&lt;br&gt;the program will check to see&lt;br&gt;if there is a &lt;b&gt;new version&lt;/b&gt;.</source>
        <translation>Si cette case est cochée, le programme&lt;br&gt;vérifie une fois par semaine&lt;br&gt;s’il existe une &lt;b&gt;nouvelle version&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Use Browser Settings (Default Behaviour)</source>
        <translation>Utiliser les réglages du navigateur (par défaut)</translation>
    </message>
    <message>
        <source>Use the &lt;b&gt;Proxy Settings&lt;/b&gt;&lt;br&gt;as set in your &lt;b&gt;default browser&lt;/b&gt;.</source>
        <translation>Utiliser les &lt;b&gt;réglages du proxy&lt;/b&gt;&lt;br&gt;de votre &lt;b&gt;navigateur par défaut&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Utiliser un proxy</translation>
    </message>
    <message>
        <source>When Checked will use the &lt;b&gt;Proxy&lt;/b&gt;&lt;br&gt;settings below.&lt;br&gt;Otherwise will assume &lt;b&gt;direct connection&lt;/b&gt;.</source>
        <translation>Si cette case est cochée, les réglages du &lt;b&gt;proxy&lt;/b&gt;&lt;br&gt;ci-dessous sont utilisés.&lt;br&gt;Sinon, une &lt;b&gt;connexion directe&lt;/b&gt; est supposée.</translation>
    </message>
    <message>
        <source>Name of the &lt;b&gt;Proxy Server&lt;/b&gt;&lt;br&gt;or the &lt;b&gt;IP Address&lt;/b&gt;.</source>
        <translation>Nom du &lt;b&gt;serveur proxy&lt;/b&gt;&lt;br&gt;ou son &lt;b&gt;adresse IP&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Port&lt;/b&gt; to use for the &lt;b&gt;Proxy Server&lt;/b&gt;.&lt;br&gt;Must be able to get through&lt;br&gt;your Firewall.</source>
        <translation>&lt;b&gt;Port&lt;/b&gt; du &lt;b&gt;serveur proxy&lt;/b&gt;.&lt;br&gt;Il doit pouvoir traverser&lt;br&gt;votre pare-feu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;User Name&lt;/b&gt; to use&lt;br&gt;for the &lt;b&gt;Proxy Server&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Nom d’utilisateur&lt;/b&gt;&lt;br&gt;pour le &lt;b&gt;serveur proxy&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Password&lt;/b&gt; to use&lt;br&gt;for the &lt;b&gt;Proxy Server&lt;/b&gt;.</source>
        <translation>&lt;b&gt;Mot de passe&lt;/b&gt;&lt;br&gt;pour le &lt;b&gt;serveur proxy&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Proxy Name:</source>
        <translation>Nom du proxy&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d’utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TEqnEditForm</name>
    <message>
        <source>Expression Editing</source>
        <translation>Modification de l’expression</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clears&lt;/b&gt; all the fields.&lt;br&gt;ShortCut: [Alt-L]</source>
        <translation>&lt;b&gt;Efface&lt;/b&gt; tous les champs.&lt;br&gt;Raccourci : [Alt-L]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;&lt;br&gt;Shortcut: [F1]</source>
        <translation>&lt;b&gt;Aide&lt;/b&gt;&lt;br&gt;Raccourci : [F1]</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Compute&lt;/b&gt; expression&lt;br&gt;and transfer value.&lt;br&gt;ShortCut: [Enter]</source>
        <translation>&lt;b&gt;Calculer&lt;/b&gt; l’expression&lt;br&gt;et transférer la valeur.&lt;br&gt;Raccourci : [Enter]</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; - no changes&lt;br&gt;applied - and exit.&lt;br&gt;ShortCut: [Esc]</source>
        <translation>&lt;b&gt;Annuler&lt;/b&gt; – aucune modification&lt;br&gt;appliquée – et quitter.&lt;br&gt;Raccourci : [Esc]</translation>
    </message>
    <message>
        <source>Do not put spaces in the numbers, eg use 4F3C rather than 4F 3C.</source>
        <translation>Ne mettez pas d’espaces dans les nombres : écrivez par exemple 4F3C plutôt que 4F 3C.</translation>
    </message>
</context>
<context>
    <name>TKelBitsFlag</name>
    <message>
        <source>%1 set</source>
        <translation>%1 activé</translation>
    </message>
    <message>
        <source>%1 clear</source>
        <translation>%1 désactivé</translation>
    </message>
</context>
<context>
    <name>TKelBitsGrid</name>
    <message>
        <source>bit %1</source>
        <translation>bit %1</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>%1: bit %2</source>
        <translation>%1 : bit %2</translation>
    </message>
    <message>
        <source>%1: bits %2 to %3</source>
        <translation>%1 : bits %2 à %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, bit %2</source>
        <translation>%1, bit %2</translation>
    </message>
    <message>
        <source>%1, bits %2</source>
        <translation>%1, bits %2</translation>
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
        <translation>Signé</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Non signé</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Signed decimal</source>
        <translation>Décimal signé</translation>
    </message>
    <message>
        <source>Unsigned decimal</source>
        <translation>Décimal non signé</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hex&lt;/b&gt;adecimal, all digits of the word.&lt;br&gt;Double click copies the digits.</source>
        <translation>&lt;b&gt;Hex&lt;/b&gt;adécimal, tous les chiffres du mot.&lt;br&gt;Un double clic copie les chiffres.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Signed&lt;/b&gt; decimal: the word&apos;s top bit&lt;br&gt;counts negative.&lt;br&gt;Double click copies the digits.</source>
        <translation>Décimal &lt;b&gt;signé&lt;/b&gt; : le bit le plus haut&lt;br&gt;du mot compte en négatif.&lt;br&gt;Un double clic copie les chiffres.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unsigned&lt;/b&gt; decimal.&lt;br&gt;Double click copies the digits.</source>
        <translation>Décimal &lt;b&gt;non signé&lt;/b&gt;.&lt;br&gt;Un double clic copie les chiffres.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Oct&lt;/b&gt;al, all digits of the word.&lt;br&gt;Double click copies the digits.</source>
        <translation>&lt;b&gt;Oct&lt;/b&gt;al, tous les chiffres du mot.&lt;br&gt;Un double clic copie les chiffres.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bin&lt;/b&gt;ary, all bits of the word.&lt;br&gt;Double click copies the digits.</source>
        <translation>&lt;b&gt;Bin&lt;/b&gt;aire, tous les bits du mot.&lt;br&gt;Un double clic copie les chiffres.</translation>
    </message>
    <message>
        <source>Bits Panel</source>
        <translation>Panneau des bits</translation>
    </message>
    <message>
        <source>Carry</source>
        <translation>Retenue</translation>
    </message>
    <message>
        <source>&lt;b&gt;Carry&lt;/b&gt;&lt;br&gt;The exact result of the last operation,&lt;br&gt;read unsigned, did not fit in the word&lt;br&gt;(+, -, * or shl shifting out a one bit).</source>
        <translation>&lt;b&gt;Retenue&lt;/b&gt;&lt;br&gt;Le résultat exact de la dernière opération,&lt;br&gt;lu non signé, ne tenait pas dans le mot&lt;br&gt;(+, -, * ou shl faisant sortir un bit à un).</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>&lt;b&gt;Overflow&lt;/b&gt;&lt;br&gt;The exact result of the last operation,&lt;br&gt;read signed, did not fit in the word&lt;br&gt;(+, -, * or shl).</source>
        <translation>&lt;b&gt;Dépassement&lt;/b&gt;&lt;br&gt;Le résultat exact de la dernière opération,&lt;br&gt;lu signé, ne tenait pas dans le mot&lt;br&gt;(+, -, * ou shl).</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Demi</translation>
    </message>
    <message>
        <source>BFloat16</source>
        <translation>BFloat16</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Quadruple</translation>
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
        <translation>Caract.</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>Half precision float</source>
        <translation>Flottant en demi-précision</translation>
    </message>
    <message>
        <source>an IEEE 754 half precision float&lt;br&gt;(binary16)</source>
        <translation>un flottant IEEE 754 en demi-précision&lt;br&gt;(binary16)</translation>
    </message>
    <message>
        <source>Brain float 16</source>
        <translation>Brain float 16</translation>
    </message>
    <message>
        <source>a bfloat16: the top half&lt;br&gt;of a single precision float</source>
        <translation>un bfloat16 : la moitié haute&lt;br&gt;d’un flottant en simple précision</translation>
    </message>
    <message>
        <source>Single precision float</source>
        <translation>Flottant en simple précision</translation>
    </message>
    <message>
        <source>an IEEE 754 single precision float&lt;br&gt;(binary32, float)</source>
        <translation>un flottant IEEE 754 en simple précision&lt;br&gt;(binary32, float)</translation>
    </message>
    <message>
        <source>Double precision float</source>
        <translation>Flottant en double précision</translation>
    </message>
    <message>
        <source>an IEEE 754 double precision float&lt;br&gt;(binary64, double)</source>
        <translation>un flottant IEEE 754 en double précision&lt;br&gt;(binary64, double)</translation>
    </message>
    <message>
        <source>Quadruple precision float</source>
        <translation>Flottant en quadruple précision</translation>
    </message>
    <message>
        <source>an IEEE 754 quadruple precision float&lt;br&gt;(binary128)</source>
        <translation>un flottant IEEE 754 en quadruple précision&lt;br&gt;(binary128)</translation>
    </message>
    <message>
        <source>Little-endian bytes</source>
        <translation>Octets en petit-boutiste</translation>
    </message>
    <message>
        <source>&lt;b&gt;LE&lt;/b&gt;: the word&apos;s bytes as a little-endian&lt;br&gt;machine stores them, from the lowest&lt;br&gt;address up.&lt;br&gt;Double click copies them.</source>
        <translation>&lt;b&gt;LE&lt;/b&gt; : les octets du mot comme une machine&lt;br&gt;petit-boutiste les range, de l’adresse&lt;br&gt;la plus basse vers le haut.&lt;br&gt;Un double clic les copie.</translation>
    </message>
    <message>
        <source>Big-endian bytes</source>
        <translation>Octets en gros-boutiste</translation>
    </message>
    <message>
        <source>&lt;b&gt;BE&lt;/b&gt;: the word&apos;s bytes as a big-endian&lt;br&gt;machine stores them, from the lowest&lt;br&gt;address up.&lt;br&gt;Double click copies them.</source>
        <translation>&lt;b&gt;BE&lt;/b&gt; : les octets du mot comme une machine&lt;br&gt;gros-boutiste les range, de l’adresse&lt;br&gt;la plus basse vers le haut.&lt;br&gt;Un double clic les copie.</translation>
    </message>
    <message>
        <source>ASCII characters</source>
        <translation>Caractères ASCII</translation>
    </message>
    <message>
        <source>&lt;b&gt;Chars&lt;/b&gt;: the word&apos;s bytes as ASCII,&lt;br&gt;in the order of the hex digits;&lt;br&gt;a dot for every byte that is&lt;br&gt;no printable character.</source>
        <translation>&lt;b&gt;Caract.&lt;/b&gt; : les octets du mot en ASCII,&lt;br&gt;dans l’ordre des chiffres hexadécimaux ;&lt;br&gt;un point pour chaque octet qui n’est&lt;br&gt;pas un caractère imprimable.</translation>
    </message>
    <message>
        <source>UTF-8 characters</source>
        <translation>Caractères UTF-8</translation>
    </message>
    <message>
        <source>&lt;b&gt;UTF-8&lt;/b&gt;: the characters the word&apos;s bytes&lt;br&gt;encode, in the order of the hex digits.&lt;br&gt;Controls and format characters show&lt;br&gt;as U+ and their number, a byte&lt;br&gt;of no character as �.</source>
        <translation>&lt;b&gt;UTF-8&lt;/b&gt; : les caractères que codent les octets&lt;br&gt;du mot, dans l’ordre des chiffres hexadécimaux.&lt;br&gt;Les caractères de commande et de format&lt;br&gt;s’affichent en U+ suivi de leur numéro,&lt;br&gt;un octet sans caractère en �.</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>Floating Point</source>
        <translation>Virgule flottante</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Octets</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: a click opens or closes&lt;br&gt;the section.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; : un clic ouvre ou ferme&lt;br&gt;la section.</translation>
    </message>
    <message>
        <source>Opens or closes the section</source>
        <translation>Ouvre ou ferme la section</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: the word read as %2.&lt;br&gt;Type a number (1.5, -2e-3, 0x1.8p1,&lt;br&gt;inf, nan) and press Enter:&lt;br&gt;the word becomes its bits.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; : le mot lu comme %2.&lt;br&gt;Tapez un nombre (1.5, -2e-3, 0x1.8p1,&lt;br&gt;inf, nan) puis Entrée :&lt;br&gt;le mot prend ses bits.</translation>
    </message>
    <message>
        <source>Marks the fields of &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;on the grid.</source>
        <translation>Marque les champs de &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;sur la grille.</translation>
    </message>
    <message>
        <source>sign</source>
        <translation>signe</translation>
    </message>
    <message>
        <source>exponent</source>
        <translation>exposant</translation>
    </message>
    <message>
        <source>fraction</source>
        <translation>mantisse</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Fields of %1: %2, %3, %4</source>
        <translation>Champs de %1 : %2, %3, %4</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Register layout</source>
        <translation>Disposition de registre</translation>
    </message>
    <message>
        <source>&lt;b&gt;Register layout&lt;/b&gt;: the fields the word&lt;br&gt;is read through, over the grid and below it.&lt;br&gt;Its menu also opens the editor.</source>
        <translation>&lt;b&gt;Disposition de registre&lt;/b&gt;&#xa0;: les champs à travers lesquels&lt;br&gt;le mot est lu, sur la grille et sous elle.&lt;br&gt;Son menu ouvre aussi l’éditeur.</translation>
    </message>
    <message>
        <source>Layouts kept out</source>
        <translation>Dispositions écartées</translation>
    </message>
    <message>
        <source>No Layout</source>
        <translation>Aucune disposition</translation>
    </message>
    <message>
        <source>&amp;Edit Layouts...</source>
        <translation>&amp;Modifier les dispositions...</translation>
    </message>
    <message>
        <source>&lt;b&gt;Layouts kept out&lt;/b&gt;, so not offered:%1&lt;br&gt;A click opens the editor.</source>
        <translation>&lt;b&gt;Dispositions écartées&lt;/b&gt;, donc non proposées&#xa0;:%1&lt;br&gt;Un clic ouvre l’éditeur.</translation>
    </message>
</context>
<context>
    <name>TKelCalcDM</name>
    <message>
        <source>%1 The proxy password is kept for this session only.</source>
        <translation>%1 Le mot de passe du proxy n’est conservé que pour cette session.</translation>
    </message>
    <message>
        <source>Unable to keep the settings: no home folder was found</source>
        <translation>Impossible de conserver les réglages&#xa0;: aucun dossier personnel n’a été trouvé</translation>
    </message>
</context>
<context>
    <name>TKelCalcForm</name>
    <message>
        <source>Current Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Contents of Memory</source>
        <translation>Contenu de la mémoire</translation>
    </message>
    <message>
        <source>Bin</source>
        <translation>Bin</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Déc</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>&lt;b&gt;Base&lt;/b&gt; to use&lt;br&gt;for calculations.</source>
        <translation>&lt;b&gt;Base&lt;/b&gt; à utiliser&lt;br&gt;pour les calculs.</translation>
    </message>
    <message>
        <source>8 bits</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>16 bits</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>32 bits</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>64 bits</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Bit size</source>
        <translation>Taille en bits</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bit Size&lt;/b&gt; to use&lt;br&gt;for calculations.</source>
        <translation>&lt;b&gt;Taille en bits&lt;/b&gt; à utiliser&lt;br&gt;pour les calculs.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Truncate</source>
        <translation>Tronquer</translation>
    </message>
    <message>
        <source>Sign Extend</source>
        <translation>Étendre le signe</translation>
    </message>
    <message>
        <source>Size change</source>
        <translation>Changement de taille</translation>
    </message>
    <message>
        <source>What to do with the&lt;br&gt;current value on a&lt;br&gt;&lt;b&gt;Bit Size&lt;/b&gt; change.</source>
        <translation>Que faire de la&lt;br&gt;valeur actuelle lors d’un&lt;br&gt;changement de &lt;b&gt;taille en bits&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>No Spacing</source>
        <translation>Sans groupes</translation>
    </message>
    <message>
        <source>Byte Spacing</source>
        <translation>Par octet</translation>
    </message>
    <message>
        <source>Word Spacing</source>
        <translation>Par mot</translation>
    </message>
    <message>
        <source>DWord Spacing</source>
        <translation>Par double mot</translation>
    </message>
    <message>
        <source>Grouping</source>
        <translation>Groupement</translation>
    </message>
    <message>
        <source>&lt;b&gt;Grouping&lt;/b&gt; to use&lt;br&gt;for displaying values.</source>
        <translation>&lt;b&gt;Groupement&lt;/b&gt; à utiliser&lt;br&gt;pour afficher les valeurs.</translation>
    </message>
    <message>
        <source>Number of &lt;b&gt;Bits&lt;/b&gt; to&lt;br&gt;Shift or Rotate.</source>
        <translation>Nombre de &lt;b&gt;bits&lt;/b&gt; à&lt;br&gt;décaler ou à faire tourner.</translation>
    </message>
    <message>
        <source>Bits to shift or rotate</source>
        <translation>Bits à décaler ou à faire tourner</translation>
    </message>
    <message>
        <source>Last &amp;Error</source>
        <translation>Dernière &amp;erreur</translation>
    </message>
    <message>
        <source>&amp;Readme</source>
        <translation>&amp;Lisez-moi</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Raccourcis &amp;clavier</translation>
    </message>
    <message>
        <source>&amp;Check for Updates</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <source>&amp;What&apos;s New</source>
        <translation>&amp;Nouveautés</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>U&amp;nsigned</source>
        <translation>Non &amp;signé</translation>
    </message>
    <message>
        <source>Clear List...</source>
        <translation>Vider la liste...</translation>
    </message>
    <message>
        <source>Clear recent files list</source>
        <translation>Vider la liste des derniers résultats</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Really clear recent files list?</source>
        <translation>Vider vraiment la liste des derniers résultats ?</translation>
    </message>
    <message>
        <source>No Error currently</source>
        <translation>Aucune erreur pour l’instant</translation>
    </message>
    <message>
        <source>Last Error: %1</source>
        <translation>Dernière erreur : %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Refaire</translation>
    </message>
    <message>
        <source>&amp;Bits Panel</source>
        <translation>Panneau des &amp;bits</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal (0x)</source>
        <translation>&amp;Hexadécimal (0x)</translation>
    </message>
    <message>
        <source>&amp;C Literal</source>
        <translation>Littéral &amp;C</translation>
    </message>
    <message>
        <source>&amp;Signed Decimal</source>
        <translation>Décimal &amp;signé</translation>
    </message>
    <message>
        <source>&amp;Unsigned Decimal</source>
        <translation>Décimal &amp;non signé</translation>
    </message>
    <message>
        <source>&amp;Binary (0b)</source>
        <translation>&amp;Binaire (0b)</translation>
    </message>
    <message>
        <source>&amp;Octal (0o)</source>
        <translation>&amp;Octal (0o)</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Copier &amp;sous forme de</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Unable to evaluate Expression!</source>
        <translation>Impossible d’évaluer l’expression !</translation>
    </message>
    <message>
        <source>Cannot use Symbol for Calc Font</source>
        <translation>Impossible d’utiliser Symbol comme police de la calculatrice</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to check for a newer version.
%1</source>
        <translation>Impossible de rechercher une version plus récente.
%1</translation>
    </message>
    <message>
        <source>128 bits</source>
        <translation>128 bits</translation>
    </message>
    <message>
        <source>Octal as &amp;C writes it (0)</source>
        <translation>Octal comme l&apos;écrit le &amp;C (0)</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>H&amp;alf Float</source>
        <translation>Flottant &amp;demi</translation>
    </message>
    <message>
        <source>BF&amp;loat16</source>
        <translation>BF&amp;loat16</translation>
    </message>
    <message>
        <source>&amp;Float</source>
        <translation>&amp;Flottant simple</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>Flottant &amp;double</translation>
    </message>
    <message>
        <source>&amp;Quad Float</source>
        <translation>Flottant &amp;quadruple</translation>
    </message>
    <message>
        <source>&amp;Little-Endian Bytes</source>
        <translation>Octets &amp;petit-boutiste</translation>
    </message>
    <message>
        <source>Bi&amp;g-Endian Bytes</source>
        <translation>Octets &amp;gros-boutiste</translation>
    </message>
    <message>
        <source>Register &amp;Layouts...</source>
        <translation>&amp;Dispositions des registres...</translation>
    </message>
    <message>
        <source>Fi&amp;elds</source>
        <translation>Ch&amp;amps</translation>
    </message>
    <message>
        <source>C &amp;Initializer</source>
        <translation>&amp;Initialiseur C</translation>
    </message>
</context>
<context>
    <name>TKelCommandLine</name>
    <message>
        <source>A programmer&apos;s calculator for 64-bit integers in hexadecimal, decimal, octal and binary, with a paper trail.
The toolkit&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>Une calculatrice de programmeur pour les entiers de 64 bits en hexadécimal, décimal, octal et binaire, avec une bande de papier.
Les options propres à la boîte à outils, comme -platform, -display et -style, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Afficher la version du programme.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation>Voir %1 --help.</translation>
    </message>
</context>
<context>
    <name>TKelExprLine</name>
    <message>
        <source>C expression, such as (0x7F &lt;&lt; 4) | 1</source>
        <translation>Expression C, par exemple (0x7F &lt;&lt; 4) | 1</translation>
    </message>
    <message>
        <source>C expression</source>
        <translation>Expression C</translation>
    </message>
    <message>
        <source>A &lt;b&gt;C expression&lt;/b&gt;, computed as you type.&lt;br&gt;Enter enters its value, Up and Down recall&lt;br&gt;the last ones, Esc closes the line.&lt;br&gt;Shortcut: [Ctrl-L]</source>
        <translation>Une &lt;b&gt;expression C&lt;/b&gt;, calculée pendant la saisie.&lt;br&gt;Entrée saisit sa valeur, Haut et Bas rappellent&lt;br&gt;les dernières, Esc ferme la ligne.&lt;br&gt;Raccourci : [Ctrl-L]</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Close&lt;/b&gt; the expression line&lt;br&gt;Shortcut: [Esc]</source>
        <translation>&lt;b&gt;Fermer&lt;/b&gt; la ligne d&apos;expression&lt;br&gt;Raccourci : [Esc]</translation>
    </message>
    <message>
        <source>Close the expression line</source>
        <translation>Fermer la ligne d&apos;expression</translation>
    </message>
</context>
<context>
    <name>TKelHelpViewer</name>
    <message>
        <source>KelVextal Pro Help</source>
        <translation>Aide de KelVextal Pro</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Saisissez un mot-clé</translation>
    </message>
    <message>
        <source>Index keyword</source>
        <translation>Mot-clé de l’index</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Places of the keyword</source>
        <translation>Emplacements du mot-clé</translation>
    </message>
    <message>
        <source>&amp;Found in:</source>
        <translation>&amp;Trouvé dans :</translation>
    </message>
    <message>
        <source>Words to find, then Enter</source>
        <translation>Mots à chercher, puis Entrée</translation>
    </message>
    <message>
        <source>Search words</source>
        <translation>Mots recherchés</translation>
    </message>
    <message>
        <source>Pages found</source>
        <translation>Pages trouvées</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenu</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>C&amp;ontenu</translation>
    </message>
    <message>
        <source>No page holds all of these words.</source>
        <translation>Aucune page ne contient tous ces mots.</translation>
    </message>
</context>
<context>
    <name>TKelIniStore</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>TKelLayoutBook</name>
    <message>
        <source>permission denied</source>
        <translation>accès refusé</translation>
    </message>
</context>
<context>
    <name>TKelLayoutFieldList</name>
    <message>
        <source>Bits of %1: %2</source>
        <translation>Bits de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 value</source>
        <translation>Valeur de %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (bits %2): a click or Enter edits it.&lt;br&gt;Type a number or a value name and press Enter.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (bits %2)&#xa0;: un clic ou Entrée la modifie.&lt;br&gt;Tapez un nombre ou un nom de valeur, puis Entrée.</translation>
    </message>
    <message>
        <source>Bits %1</source>
        <translation>Bits %1</translation>
    </message>
    <message>
        <source>Bits %1; value names %2</source>
        <translation>Bits %1&#xa0;; noms de valeur %2</translation>
    </message>
</context>
<context>
    <name>TKelLayoutForm</name>
    <message>
        <source>Register Layouts</source>
        <translation>Dispositions des registres</translation>
    </message>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Disposition&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>Dele&amp;te</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Na&amp;me:</source>
        <translation>No&amp;m&#xa0;:</translation>
    </message>
    <message>
        <source>Read from &amp;File...</source>
        <translation>Lire un &amp;fichier...</translation>
    </message>
    <message>
        <source>Reads a struct with bit-fields, #define pairs or a layouts file</source>
        <translation>Lit une struct à champs de bits, des paires #define ou un fichier de dispositions</translation>
    </message>
    <message>
        <source>Read from &amp;Clipboard</source>
        <translation>Lire le &amp;presse-papiers</translation>
    </message>
    <message>
        <source>Not read from the layouts file, which keeps them as they are:</source>
        <translation>Non lues dans le fichier des dispositions, qui les garde telles quelles&#xa0;:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Value names</source>
        <translation>Noms de valeurs</translation>
    </message>
    <message>
        <source>&amp;Add Field</source>
        <translation>&amp;Ajouter un champ</translation>
    </message>
    <message>
        <source>&amp;Delete Field</source>
        <translation>Supprimer le c&amp;hamp</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Monte&amp;r</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Descendr&amp;e</translation>
    </message>
    <message>
        <source>&amp;Signed (two&apos;s complement)</source>
        <translation>Si&amp;gné (complément à deux)</translation>
    </message>
    <message>
        <source>&amp;High bit:</source>
        <translation>Bit le plus ha&amp;ut&#xa0;:</translation>
    </message>
    <message>
        <source>L&amp;ow bit:</source>
        <translation>Bit le plus &amp;bas&#xa0;:</translation>
    </message>
    <message>
        <source>Fi&amp;eld name:</source>
        <translation>Nom du &amp;champ&#xa0;:</translation>
    </message>
    <message>
        <source>Bits:</source>
        <translation>Bits&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Value names:</source>
        <translation>Noms de &amp;valeurs&#xa0;:</translation>
    </message>
    <message>
        <source>There is another layout named %1.</source>
        <translation>Une autre disposition s’appelle déjà %1.</translation>
    </message>
    <message>
        <source>The layouts file keeps a layout %1 it could not read: give this one another name.</source>
        <translation>Le fichier des dispositions garde une disposition %1 illisible&#xa0;: donnez un autre nom à celle-ci.</translation>
    </message>
    <message>
        <source>There is another field named %1.</source>
        <translation>Un autre champ s’appelle déjà %1.</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>signé</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>non signé</translation>
    </message>
    <message>
        <source>Read Layouts from File</source>
        <translation>Lire des dispositions dans un fichier</translation>
    </message>
    <message>
        <source>C headers and layouts files (*.h *.hpp *.hh *.c *.ini);;All files (*)</source>
        <translation>En-têtes C et fichiers de dispositions (*.h *.hpp *.hh *.c *.ini);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>accès refusé</translation>
    </message>
    <message>
        <source>The clipboard holds no text.</source>
        <translation>Le presse-papiers ne contient pas de texte.</translation>
    </message>
    <message>
        <source>clipboard</source>
        <translation>presse-papiers</translation>
    </message>
    <message>
        <source>No register layout was found in %1.</source>
        <translation>Aucune disposition de registre n’a été trouvée dans %1.</translation>
    </message>
    <message>
        <source>Read Layout</source>
        <translation>Lire une disposition</translation>
    </message>
    <message>
        <source>Layouts found in %1:</source>
        <translation>Dispositions trouvées dans %1&#xa0;:</translation>
    </message>
    <message>
        <source>Not read from %1:</source>
        <translation>Non lu dans %1&#xa0;:</translation>
    </message>
    <message>
        <source>(and %1 more)</source>
        <translation>(et %1 de plus)</translation>
    </message>
</context>
<context>
    <name>TKelPaperFindBar</name>
    <message>
        <source>Find in Paper Trail</source>
        <translation>Rechercher dans la bande papier</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Correspondances</translation>
    </message>
    <message>
        <source>Older match</source>
        <translation>Correspondance plus ancienne</translation>
    </message>
    <message>
        <source>&lt;b&gt;Older&lt;/b&gt; match&lt;br&gt;Shortcut: [Enter]</source>
        <translation>Correspondance &lt;b&gt;plus ancienne&lt;/b&gt;&lt;br&gt;Raccourci : [Enter]</translation>
    </message>
    <message>
        <source>Newer match</source>
        <translation>Correspondance plus récente</translation>
    </message>
    <message>
        <source>&lt;b&gt;Newer&lt;/b&gt; match&lt;br&gt;Shortcut: [Shift-Enter]</source>
        <translation>Correspondance &lt;b&gt;plus récente&lt;/b&gt;&lt;br&gt;Raccourci : [Shift-Enter]</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>&lt;b&gt;Close&lt;/b&gt; the find bar&lt;br&gt;Shortcut: [Esc]</source>
        <translation>&lt;b&gt;Fermer&lt;/b&gt; la barre de recherche&lt;br&gt;Raccourci : [Esc]</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <translation>Correspondances : %1</translation>
    </message>
</context>
<context>
    <name>TKelPaperPanel</name>
    <message>
        <source>Unable to print the Paper Trail.
%1</source>
        <translation>Impossible d’imprimer la bande papier.
%1</translation>
    </message>
    <message>
        <source>Paper Trail</source>
        <translation>Bande papier</translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n’a été indiqué.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Unable to save the Paper Trail to &quot;%1&quot;.
%2</source>
        <translation>Impossible d’enregistrer la bande papier dans « %1 ».
%2</translation>
    </message>
</context>
<context>
    <name>TKelProxySecret</name>
    <message>
        <source>No secret store answers: the proxy password is kept for this session only.</source>
        <translation>Aucun trousseau de mots de passe ne répond : le mot de passe du proxy n’est conservé que pour cette session.</translation>
    </message>
    <message>
        <source>Asking the secret store for the proxy password ...</source>
        <translation>Demande du mot de passe du proxy au trousseau de mots de passe ...</translation>
    </message>
</context>
<context>
    <name>TKelUpdateCheck</name>
    <message>
        <source>Checking the website for a newer version ...</source>
        <translation>Recherche d’une version plus récente sur le site web ...</translation>
    </message>
</context>
<context>
    <name>TPaperCommentsForm</name>
    <message>
        <source>Comments to add to Paper Trail</source>
        <translation>Commentaires à ajouter à la bande papier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Clears&lt;/b&gt; all the fields.&lt;br&gt;ShortCut: [Alt-L]</source>
        <translation>&lt;b&gt;Efface&lt;/b&gt; tous les champs.&lt;br&gt;Raccourci : [Alt-L]</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&lt;b&gt;Help&lt;/b&gt;&lt;br&gt;Shortcut: [F1]</source>
        <translation>&lt;b&gt;Aide&lt;/b&gt;&lt;br&gt;Raccourci : [F1]</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transfer&lt;/b&gt; details&lt;br&gt;to Paper Trail.</source>
        <translation>&lt;b&gt;Transférer&lt;/b&gt; les détails&lt;br&gt;vers la bande papier.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cancel&lt;/b&gt; - no changes&lt;br&gt;applied - and exit.</source>
        <translation>&lt;b&gt;Annuler&lt;/b&gt; – aucune modification&lt;br&gt;appliquée – et quitter.</translation>
    </message>
    <message>
        <source>Include Title?</source>
        <translation>Inclure un titre ?</translation>
    </message>
    <message>
        <source>Should a &lt;b&gt;Title&lt;/b&gt; or&lt;br&gt;&lt;b&gt;Comment&lt;/b&gt; be included?</source>
        <translation>Faut-il inclure un &lt;b&gt;titre&lt;/b&gt; ou&lt;br&gt;un &lt;b&gt;commentaire&lt;/b&gt; ?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Title&lt;/b&gt; or &lt;b&gt;Comment&lt;/b&gt;&lt;br&gt;to include in the&lt;br&gt;Paper Trial. Can also leave&lt;br&gt;blank to insert blank line.</source>
        <translation>&lt;b&gt;Titre&lt;/b&gt; ou &lt;b&gt;commentaire&lt;/b&gt;&lt;br&gt;à inclure dans la&lt;br&gt;bande papier. Laisser vide&lt;br&gt;pour insérer une ligne vide.</translation>
    </message>
    <message>
        <source>Include Author?</source>
        <translation>Inclure l’auteur ?</translation>
    </message>
    <message>
        <source>Should &lt;b&gt;Author&lt;/b&gt; details&lt;br&gt;be included?</source>
        <translation>Faut-il inclure les informations&lt;br&gt;sur l&apos;&lt;b&gt;auteur&lt;/b&gt; ?</translation>
    </message>
    <message>
        <source>&lt;b&gt;Author&lt;/b&gt; Details to&lt;br&gt;include in the&lt;br&gt;Paper Trial.</source>
        <translation>Informations sur l&apos;&lt;b&gt;auteur&lt;/b&gt;&lt;br&gt;à inclure dans la&lt;br&gt;bande papier.</translation>
    </message>
    <message>
        <source> Time Stamp </source>
        <translation> Horodatage </translation>
    </message>
    <message>
        <source>Type of &lt;b&gt;Time Stamp&lt;/b&gt;,&lt;br&gt;if any, to include&lt;br&gt;in the Paper Trial.</source>
        <translation>Type d&apos;&lt;b&gt;horodatage&lt;/b&gt;&lt;br&gt;éventuel à inclure&lt;br&gt;dans la bande papier.</translation>
    </message>
    <message>
        <source>No Time Stamp</source>
        <translation>Pas d’horodatage</translation>
    </message>
    <message>
        <source>Date Only Time Stamp</source>
        <translation>Date seulement</translation>
    </message>
    <message>
        <source>Full Time Stamp</source>
        <translation>Date et heure</translation>
    </message>
</context>
<context>
    <name>TVersionCheckForm</name>
    <message>
        <source>A newer version is available</source>
        <translation>Une version plus récente est disponible</translation>
    </message>
    <message>
        <source>You have the latest version</source>
        <translation>Vous avez la dernière version</translation>
    </message>
    <message>
        <source>The version could not be checked</source>
        <translation>La version n’a pas pu être vérifiée</translation>
    </message>
    <message>
        <source>Upate Information for KelVextal Pro</source>
        <translation>Informations de mise à jour de KelVextal Pro</translation>
    </message>
    <message>
        <source>Current Version:</source>
        <translation>Version actuelle :</translation>
    </message>
    <message>
        <source>Website Version:</source>
        <translation>Version du site web :</translation>
    </message>
    <message>
        <source>Check Website</source>
        <translation>Vérifier le site web</translation>
    </message>
    <message>
        <source>Version Check</source>
        <translation>Vérification de version</translation>
    </message>
</context>
</TS>
