<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Accessible</name>
    <message>
        <source>Point</source>
        <translation>Dot</translation>
    </message>
    <message>
        <source>%1, sous-menu</source>
        <translation>%1, submenu</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>nord-ouest</source>
        <translation>north-west</translation>
    </message>
    <message>
        <source>nord</source>
        <translation>north</translation>
    </message>
    <message>
        <source>nord-est</source>
        <translation>north-east</translation>
    </message>
    <message>
        <source>ouest</source>
        <translation>west</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>est</source>
        <translation>east</translation>
    </message>
    <message>
        <source>sud-ouest</source>
        <translation>south-west</translation>
    </message>
    <message>
        <source>sud</source>
        <translation>south</translation>
    </message>
    <message>
        <source>sud-est</source>
        <translation>south-east</translation>
    </message>
    <message>
        <source> Drapeau&#xa0;: %1.</source>
        <translation> Flag: %1.</translation>
    </message>
    <message>
        <source>Nombre d&apos;erreurs&#xa0;: %1. Nombre de bonnes réponses&#xa0;: %2.</source>
        <translation>Errors: %1. Right answers: %2.</translation>
    </message>
    <message>
        <source>Pas de partie en cours.</source>
        <translation>No game in progress.</translation>
    </message>
    <message>
        <source>Suivant&#xa0;: %1.</source>
        <translation>Next: %1.</translation>
    </message>
    <message>
        <source>Bonne réponse.</source>
        <translation>Right answer.</translation>
    </message>
    <message>
        <source>Non&#xa0;: c&apos;étaient %1.</source>
        <translation>No. The answer: %1.</translation>
    </message>
    <message>
        <source>Non&#xa0;: c&apos;était %1.</source>
        <translation>No. The answer: %1.</translation>
    </message>
    <message>
        <source>Voici %1.</source>
        <translation>Here it is: %1.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>AnswerMenu</name>
    <message>
        <source>En cliquant sur la carte</source>
        <translation>By clicking on the map</translation>
    </message>
    <message>
        <source>En écrivant le nom</source>
        <translation>By writing the name</translation>
    </message>
    <message>
        <source>Parmi quatre noms</source>
        <translation>From four names</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Quel est ce pays&#xa0;?</source>
        <translation>Which country is this?</translation>
    </message>
    <message>
        <source>Quelle est la capitale de ce pays&#xa0;?</source>
        <translation>What is the capital of this country?</translation>
    </message>
    <message>
        <source>Quel est le pays de ce drapeau&#xa0;?</source>
        <translation>Which country has this flag?</translation>
    </message>
</context>
<context>
    <name>BestsWindow</name>
    <message>
        <source>Lecture des records...</source>
        <translation>Reading the records...</translation>
    </message>
    <message>
        <source>%1 (vous)</source>
        <translation>%1 (you)</translation>
    </message>
    <message>
        <source>Le serveur de la classe ne répond pas&#xa0;: les records seront montrés quand il sera là.</source>
        <translation>The class server does not answer: the records will be shown once it is there.</translation>
    </message>
    <message>
        <source>Aucun record de la classe pour ces choix.</source>
        <translation>No class record for these choices.</translation>
    </message>
    <message>
        <source>Records montrés aux élèves de %1</source>
        <translation>Records shown to the pupils of %1</translation>
    </message>
    <message>
        <source>Records de la classe</source>
        <translation>Class records</translation>
    </message>
    <message>
        <source>Les meilleurs temps de la classe au défi chrono, pour l&apos;édition, la région, les questions et la façon de répondre de la partie&#xa0;:</source>
        <translation>The class&apos;s best times racing the clock, for the game&apos;s edition, region, questions and way of answering:</translation>
    </message>
    <message>
        <source>Élève</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Challenge</name>
    <message>
        <source>Défi chrono</source>
        <translation>Race the clock</translation>
    </message>
    <message>
        <source>Ce défi ne compte pas&#xa0;: une question passée ou vue.</source>
        <translation>This challenge does not count: a question was skipped or shown.</translation>
    </message>
    <message>
        <source>Temps&#xa0;: %1.</source>
        <translation>Time: %1.</translation>
    </message>
    <message>
        <source>Premier record&#xa0;: %1.</source>
        <translation>First record: %1.</translation>
    </message>
    <message>
        <source>Nouveau record&#xa0;: %1, %2 de mieux.</source>
        <translation>New record: %1, %2 better.</translation>
    </message>
    <message>
        <source>Temps&#xa0;: %1, %2 de plus que le record (%3).</source>
        <translation>Time: %1, %2 more than the record (%3).</translation>
    </message>
    <message>
        <source>Chrono&#xa0;: %1.</source>
        <translation>Clock: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Chrono&#xa0;: %1, plus %2 pour %n erreur(s), soit %3.</source>
        <translation>
            <numerusform>Clock: %1, plus %2 for %n error, making %3.</numerusform>
            <numerusform>Clock: %1, plus %2 for %n errors, making %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chrono&#xa0;: %1</source>
        <translation>Clock: %1</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal separator of the challenge&apos;s times (12,4 s).</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Records de la classe...</source>
        <translation>Class records...</translation>
    </message>
</context>
<context>
    <name>ChooseAnswerer</name>
    <message>
        <source>Choisi&#xa0;: %1.</source>
        <translation>Chosen: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two names offered</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>connu d&apos;aucun élève</source>
        <translation>learnt by none of the pupils</translation>
    </message>
    <message>
        <source>connu de moins d&apos;un tiers des élèves</source>
        <translation>learnt by fewer than a third of the pupils</translation>
    </message>
    <message>
        <source>connu d&apos;un à deux tiers des élèves</source>
        <translation>learnt by one to two thirds of the pupils</translation>
    </message>
    <message>
        <source>connu de deux tiers des élèves ou plus</source>
        <translation>learnt by two thirds of the pupils or more</translation>
    </message>
    <message>
        <source>Ma classe</source>
        <translation>My class</translation>
    </message>
    <message>
        <source>Seulement &amp;entre deux dates</source>
        <translation>Only &amp;between two dates</translation>
    </message>
    <message>
        <source>&amp;Classe&#xa0;:</source>
        <translation>C&amp;lass:</translation>
    </message>
    <message>
        <source>É&amp;dition&#xa0;:</source>
        <translation>E&amp;dition:</translation>
    </message>
    <message>
        <source>&amp;Région&#xa0;:</source>
        <translation>&amp;Region:</translation>
    </message>
    <message>
        <source>&amp;Questions&#xa0;:</source>
        <translation>&amp;Questions:</translation>
    </message>
    <message>
        <source>D&amp;u&#xa0;:</source>
        <translation>Fro&amp;m:</translation>
    </message>
    <message>
        <source>&amp;Au&#xa0;:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>Carte de la classe</source>
        <translation>Class map</translation>
    </message>
    <message>
        <source>Élèves</source>
        <translation>Pupils</translation>
    </message>
    <message>
        <source>Élève</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Dernière activité</source>
        <translation>Last activity</translation>
    </message>
    <message>
        <source>Acquis</source>
        <translation>Learnt</translation>
    </message>
    <message>
        <source>En cours</source>
        <translation>In progress</translation>
    </message>
    <message>
        <source>À revoir</source>
        <translation>To review</translation>
    </message>
    <message>
        <source>Pays les plus manqués</source>
        <translation>Most-missed countries</translation>
    </message>
    <message>
        <source>Erreurs</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Ac&amp;tualiser</source>
        <translation>Re&amp;fresh</translation>
    </message>
    <message>
        <source>E&amp;xporter...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Lecture des réponses de la classe...</source>
        <translation>Reading the class&apos;s answers...</translation>
    </message>
    <message>
        <source>Le serveur de la classe ne répond pas&#xa0;: %1</source>
        <translation>The class server is not answering: %1</translation>
    </message>
    <message>
        <source>Aucune classe ne vous est confiée sur le serveur.</source>
        <translation>No class is assigned to you on the server.</translation>
    </message>
    <message>
        <source>Exporter la classe</source>
        <translation>Export the class</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Exporté dans %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>classe,élève,parties,dernière activité,acquis,en cours,à revoir</source>
        <extracomment>The export&apos;s first line: its columns&apos; names, separated by commas.</extracomment>
        <translation>class,pupil,games,last activity,learnt,in progress,to review</translation>
    </message>
    <message numerus="yes">
        <source>%n élèves, lu en %1 ms</source>
        <translation>
            <numerusform>%n pupil, read in %1 ms</numerusform>
            <numerusform>%n pupils, read in %1 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Manière de répondre&#xa0;:</source>
        <translation>&amp;Way of answering:</translation>
    </message>
    <message>
        <source>De&amp;voirs...</source>
        <translation>&amp;Homework...</translation>
    </message>
</context>
<context>
    <name>EditionMenu</name>
    <message>
        <source>Afrique de 1993 à 2011 (53 pays)</source>
        <translation>Africa from 1993 to 2011 (53 countries)</translation>
    </message>
    <message>
        <source>Afrique d&apos;aujourd&apos;hui (54 pays)</source>
        <translation>Africa today (54 countries)</translation>
    </message>
</context>
<context>
    <name>ExploreCard</name>
    <message>
        <source>Explorer la carte</source>
        <translation>Explore the map</translation>
    </message>
    <message>
        <source>Capitale&#xa0;: %1</source>
        <translation>Capital: %1</translation>
    </message>
    <message>
        <source> (le gouvernement)&#xa0;; Le Cap (le parlement) et Bloemfontein (la justice)</source>
        <translation> (government); Cape Town (parliament) and Bloemfontein (judiciary)</translation>
    </message>
    <message>
        <source>Drapeau</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Région&#xa0;: %1</source>
        <translation>Region: %1</translation>
    </message>
    <message>
        <source>drapeau&#xa0;: %1</source>
        <translation>flag: %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Aucun fichier choisi&#xa0;: rien n&apos;a été écrit.</source>
        <translation>No file chosen: nothing was written.</translation>
    </message>
    <message>
        <source>%1 est un dossier&#xa0;: choisissez un nom de fichier. Rien n&apos;a été écrit.</source>
        <translation>%1 is a folder: choose a file name. Nothing was written.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier ordinaire (un tube ou un périphérique)&#xa0;: rien n&apos;y a été écrit.</source>
        <translation>%1 is not an ordinary file (a pipe or a device): nothing was written to it.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1&#xa0;: le dossier %2 n&apos;existe pas. Rien n&apos;a été écrit.</source>
        <translation>Cannot write %1: the folder %2 does not exist. Nothing was written.</translation>
    </message>
    <message>
        <source>Le dossier %1 est en lecture seule&#xa0;: rien n&apos;a été écrit dans %2.</source>
        <translation>The folder %1 is read-only: nothing was written to %2.</translation>
    </message>
    <message>
        <source>Pas assez de place sur le disque pour %1 (%2 Ko libres, %3 Ko nécessaires)&#xa0;: rien n&apos;a été écrit.</source>
        <translation>Not enough space on the disk for %1 (%2 KB free, %3 KB needed): nothing was written.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1 (%2)&#xa0;: rien n&apos;a été écrit.</source>
        <translation>Cannot write %1 (%2): nothing was written.</translation>
    </message>
</context>
<context>
    <name>FlagPicture</name>
    <message>
        <source>Les drapeaux ne sont pas installés (paquet iso-flags-svg, dossier %1)</source>
        <translation>The flags are not installed (package iso-flags-svg, folder %1)</translation>
    </message>
    <message>
        <source>Drapeau</source>
        <translation>Flag</translation>
    </message>
</context>
<context>
    <name>Homework</name>
    <message>
        <source>pour aujourd&apos;hui</source>
        <translation>for today</translation>
    </message>
    <message>
        <source>pour demain</source>
        <translation>for tomorrow</translation>
    </message>
    <message>
        <source>pour %1</source>
        <translation>for %1</translation>
    </message>
    <message>
        <source>pour le %1</source>
        <translation>for %1</translation>
    </message>
    <message>
        <source>Devoir&#xa0;: %1, %2 — %3</source>
        <extracomment>The popup&apos;s entry for the homework due first: the region, the kind of question, the day.</extracomment>
        <translation>Homework: %1, %2 — %3</translation>
    </message>
</context>
<context>
    <name>HomeworkWindow</name>
    <message>
        <source>Devoirs</source>
        <translation>Homework</translation>
    </message>
    <message>
        <source>&amp;Classe&#xa0;:</source>
        <translation>C&amp;lass:</translation>
    </message>
    <message>
        <source>É&amp;dition&#xa0;:</source>
        <translation>E&amp;dition:</translation>
    </message>
    <message>
        <source>&amp;Région&#xa0;:</source>
        <translation>&amp;Region:</translation>
    </message>
    <message>
        <source>&amp;Questions&#xa0;:</source>
        <translation>&amp;Questions:</translation>
    </message>
    <message>
        <source>&amp;Manière de répondre&#xa0;:</source>
        <translation>&amp;Way of answering:</translation>
    </message>
    <message>
        <source>&amp;Objectif&#xa0;:</source>
        <translation>&amp;Goal:</translation>
    </message>
    <message>
        <source>Erreurs perm&amp;ises&#xa0;:</source>
        <translation>Errors all&amp;owed:</translation>
    </message>
    <message>
        <source>&amp;Pour le&#xa0;:</source>
        <translation>D&amp;ue by:</translation>
    </message>
    <message>
        <source>une partie finie avec peu d&apos;erreurs</source>
        <translation>a game finished with few errors</translation>
    </message>
    <message>
        <source>tous les pays appris</source>
        <translation>every country learnt</translation>
    </message>
    <message>
        <source>Devoirs de la classe</source>
        <translation>The class&apos;s homework</translation>
    </message>
    <message>
        <source>Devoir</source>
        <translation>Homework</translation>
    </message>
    <message>
        <source>Pour le</source>
        <translation>Due by</translation>
    </message>
    <message>
        <source>Fait</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Essayé</source>
        <translation>Tried</translation>
    </message>
    <message>
        <source>Pas commencé</source>
        <translation>Not started</translation>
    </message>
    <message>
        <source>Ac&amp;tualiser</source>
        <translation>Re&amp;fresh</translation>
    </message>
    <message>
        <source>E&amp;xporter...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Lecture des devoirs de la classe...</source>
        <translation>Reading the class&apos;s homework...</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, tous les pays appris</source>
        <translation>%1, every country learnt</translation>
    </message>
    <message numerus="yes">
        <source>%1, au plus %n erreurs</source>
        <translation>
            <numerusform>%1, at most %n error</numerusform>
            <numerusform>%1, at most %n errors</numerusform>
        </translation>
    </message>
    <message>
        <source>Le serveur de la classe ne répond pas&#xa0;: %1</source>
        <translation>The class server does not answer: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n devoirs, lus en %1 ms</source>
        <translation>
            <numerusform>%n homework, read in %1 ms</numerusform>
            <numerusform>%n homework, read in %1 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>Le devoir est donné.</source>
        <translation>The homework is set.</translation>
    </message>
    <message>
        <source>Ce jour est passé&#xa0;: choisissez un jour à venir.</source>
        <translation>That day is past: choose a day to come.</translation>
    </message>
    <message>
        <source>Cette classe n&apos;a pas d&apos;élèves.</source>
        <translation>This class has no pupils.</translation>
    </message>
    <message>
        <source>Cet objectif ne peut pas être atteint&#xa0;: plus d&apos;erreurs permises que de pays.</source>
        <translation>This goal cannot be met: more errors allowed than countries.</translation>
    </message>
    <message>
        <source>Le serveur refuse&#xa0;: vous n&apos;êtes pas l&apos;enseignant de cette classe.</source>
        <translation>The server refuses: you are not this class&apos;s teacher.</translation>
    </message>
    <message>
        <source>Le serveur refuse ce devoir.</source>
        <translation>The server refuses this homework.</translation>
    </message>
    <message>
        <source>Envoi du devoir...</source>
        <translation>Sending the homework...</translation>
    </message>
    <message>
        <source>classe,devoir,pour le,élève,état</source>
        <extracomment>The export&apos;s first line: its columns&apos; names, separated by commas.</extracomment>
        <translation>class,homework,due by,pupil,state</translation>
    </message>
    <message>
        <source>fait</source>
        <translation>done</translation>
    </message>
    <message>
        <source>essayé</source>
        <translation>tried</translation>
    </message>
    <message>
        <source>pas commencé</source>
        <translation>not started</translation>
    </message>
    <message>
        <source>Exporter les devoirs</source>
        <translation>Export the homework</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Exporté dans %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>Do&amp;nner le devoir</source>
        <translation>&amp;Set the homework</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Langue du bureau</source>
        <translation>Desktop language</translation>
    </message>
</context>
<context>
    <name>Learning</name>
    <message numerus="yes">
        <source>Réviser (%n pays)</source>
        <translation>
            <numerusform>Review (%n country)</numerusform>
            <numerusform>Review (%n countries)</numerusform>
        </translation>
    </message>
    <message>
        <source>Mes progrès...</source>
        <translation>My progress...</translation>
    </message>
    <message>
        <source>Ma classe...</source>
        <translation>My class...</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>%1 — carte muette des capitales</source>
        <translation>%1 — capitals: blank map</translation>
    </message>
    <message>
        <source>%1 — carte muette</source>
        <translation>%1 — blank map</translation>
    </message>
    <message>
        <source>%1 — corrigé des capitales</source>
        <translation>%1 — capitals: answer key</translation>
    </message>
    <message>
        <source>%1 — corrigé</source>
        <translation>%1 — answer key</translation>
    </message>
    <message>
        <source>%1 — fiche de révision des capitales</source>
        <translation>%1 — capitals: review sheet</translation>
    </message>
    <message>
        <source>%1 — fiche de révision</source>
        <translation>%1 — review sheet</translation>
    </message>
    <message>
        <source>Écrivez sur chaque ligne la capitale du pays de son numéro.</source>
        <translation>On each line, write the capital of the country with that number.</translation>
    </message>
    <message>
        <source>Écrivez sur chaque ligne le nom du pays de son numéro.</source>
        <translation>On each line, write the name of the country with that number.</translation>
    </message>
    <message>
        <source>La capitale du pays de chaque numéro.</source>
        <translation>The capital of the country with each number.</translation>
    </message>
    <message>
        <source>Le pays de chaque numéro.</source>
        <translation>The country with each number.</translation>
    </message>
    <message>
        <source>Les capitales à revoir, chacune au point de son pays sur la carte.</source>
        <translation>The capitals to review, each at its country&apos;s dot on the map.</translation>
    </message>
    <message>
        <source>Les pays à revoir, chacun à sa place sur la carte, avec sa capitale et son drapeau.</source>
        <translation>The countries to review, each in its place on the map, with its capital and its flag.</translation>
    </message>
    <message>
        <source>Afrique</source>
        <translation>Africa</translation>
    </message>
    <message>
        <source>Nom&#xa0;:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date&#xa0;:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Date&#xa0;: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Aucun pays à revoir.</source>
        <translation>No countries to review.</translation>
    </message>
    <message>
        <source>Carte&#xa0;: %1. Fond de carte&#xa0;: %2 (%3), domaine public. Quelmar.</source>
        <translation>Map: %1. Base map: %2 (%3), public domain. Quelmar.</translation>
    </message>
    <message>
        <source>%1 — fiche de révision des capitales à compléter</source>
        <translation>%1 — capitals: review sheet to fill in</translation>
    </message>
    <message>
        <source>%1 — fiche de révision à compléter</source>
        <translation>%1 — review sheet to fill in</translation>
    </message>
    <message>
        <source>Les capitales à revoir&#xa0;: écrivez sur chaque ligne la capitale du pays de son numéro.</source>
        <translation>The capitals to review: on each line, write the capital of the country with that number.</translation>
    </message>
    <message>
        <source>Les pays à revoir&#xa0;: écrivez sur chaque ligne le nom du pays de son numéro.</source>
        <translation>The countries to review: on each line, write the name of the country with that number.</translation>
    </message>
</context>
<context>
    <name>PopupMenu</name>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Rejouer les pays manqués</source>
        <translation>Replay the missed countries</translation>
    </message>
    <message>
        <source>Répondre au clavier</source>
        <translation>Answer with the keyboard</translation>
    </message>
    <message>
        <source>Explorer la carte</source>
        <translation>Explore the map</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Dire la question et le score</source>
        <translation>Read out the question and the score</translation>
    </message>
    <message>
        <source>Toute la classe</source>
        <translation>The whole class</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>L&apos;impression n&apos;est pas disponible ici (le module d&apos;impression manque)&#xa0;: enregistrez la page en PDF.</source>
        <translation>Printing is not available here (the printing module is missing): save the page as a PDF.</translation>
    </message>
    <message>
        <source>Envoyé à l&apos;imprimante %1</source>
        <translation>Sent to the printer %1</translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 ne peut pas imprimer.</source>
        <translation>The printer %1 cannot print.</translation>
    </message>
    <message>
        <source>carte-muette</source>
        <translation>blank-map</translation>
    </message>
    <message>
        <source>corrige</source>
        <translation>answer-key</translation>
    </message>
    <message>
        <source>fiche-de-revision</source>
        <translation>review-sheet</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Page&#xa0;:</source>
        <translation>&amp;Page:</translation>
    </message>
    <message>
        <source>&amp;Édition&#xa0;:</source>
        <translation>&amp;Edition:</translation>
    </message>
    <message>
        <source>Ré&amp;gion&#xa0;:</source>
        <translation>Re&amp;gion:</translation>
    </message>
    <message>
        <source>&amp;Questions&#xa0;:</source>
        <translation>&amp;Questions:</translation>
    </message>
    <message>
        <source>Pa&amp;ys de la fiche&#xa0;:</source>
        <translation>Countries on the &amp;sheet:</translation>
    </message>
    <message>
        <source>Form&amp;at du papier&#xa0;:</source>
        <translation>Paper si&amp;ze:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Carte muette</source>
        <translation>Blank map</translation>
    </message>
    <message>
        <source>Corrigé</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>Ma fiche de révision</source>
        <translation>My review sheet</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Les pays</source>
        <translation>Countries</translation>
    </message>
    <message>
        <source>Les capitales</source>
        <translation>Capitals</translation>
    </message>
    <message>
        <source>Pays de la fiche</source>
        <translation>Countries on the sheet</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Lettre US</source>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>Aperçu de la page</source>
        <translation>Page preview</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Enregistrer en P&amp;DF...</source>
        <translation>Save as P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>Pr&amp;int...</translation>
    </message>
    <message>
        <source>Fe&amp;rmer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the revision sheet&apos;s date (QDate format)</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Manqués à la dernière partie (%1)</source>
        <translation>Missed in the last game (%1)</translation>
    </message>
    <message>
        <source>À revoir aujourd&apos;hui (%1)</source>
        <translation>To review today (%1)</translation>
    </message>
    <message>
        <source>Aucun pays pour la fiche&#xa0;: jouez une partie, ou choisissez les pays à revoir.</source>
        <translation>No countries for the sheet: play a game or choose the countries to review.</translation>
    </message>
    <message>
        <source>Enregistrer en PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Enregistré dans %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n pays numérotés</source>
        <translation>
            <numerusform>%1, %n numbered country</numerusform>
            <numerusform>%1, %n numbered countries</numerusform>
        </translation>
    </message>
    <message>
        <source>fiche-de-revision-a-completer</source>
        <translation>review-sheet-to-fill-in</translation>
    </message>
    <message>
        <source>Laisser les &amp;noms à écrire</source>
        <translation>Leave the names to &amp;write</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edition</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a share of right answers</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>partie complète</source>
        <translation>full game</translation>
    </message>
    <message>
        <source>pays manqués</source>
        <translation>missed countries</translation>
    </message>
    <message>
        <source>révision</source>
        <translation>review</translation>
    </message>
    <message>
        <source>région</source>
        <translation>region</translation>
    </message>
    <message>
        <source>Mes progrès</source>
        <translation>My progress</translation>
    </message>
    <message>
        <source>&amp;Questions&#xa0;:</source>
        <translation>&amp;Questions:</translation>
    </message>
    <message>
        <source>Dernières parties</source>
        <translation>Recent games</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Partie</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>&amp;Exporter...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>E&amp;ffacer mes progrès</source>
        <translation>C&amp;lear my progress</translation>
    </message>
    <message>
        <source>Fe&amp;rmer</source>
        <translation>&amp;Close</translation>
    </message>
    <message numerus="yes">
        <source>%1&#xa0;: %n pays</source>
        <translation>
            <numerusform>%1: %n country</numerusform>
            <numerusform>%1: %n countries</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&#xa0;:
    meilleur score %2, meilleur temps sans faute %3</source>
        <translation>%1:
    best score %2, best time without a mistake %3</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>aucun</source>
        <comment>no best score yet</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>aucun</source>
        <comment>no best time yet</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>pas finie</source>
        <translation>not finished</translation>
    </message>
    <message>
        <source>Vos progrès ne sont pas enregistrés&#xa0;: le fichier %1 sert déjà à un autre Quelmar ouvert.</source>
        <translation>Your progress is not being saved: the file %1 is already in use by another open copy of Quelmar.</translation>
    </message>
    <message>
        <source>Vos progrès ne sont pas enregistrés&#xa0;: le fichier de progrès ne peut pas servir.</source>
        <translation>Your progress is not being saved: the progress file cannot be used.</translation>
    </message>
    <message>
        <source>Vos progrès ne sont pas enregistrés&#xa0;: le fichier %1 ne peut pas servir.</source>
        <translation>Your progress is not being saved: the file %1 cannot be used.</translation>
    </message>
    <message>
        <source>Exporté dans %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>Exporter mes progrès</source>
        <translation>Export my progress</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>progres-quelmar.csv</source>
        <comment>the file&apos;s name the export suggests</comment>
        <translation>quelmar-progress.csv</translation>
    </message>
    <message>
        <source>Effacer mes progrès</source>
        <translation>Clear my progress</translation>
    </message>
    <message>
        <source>Effacer toutes les parties et les réponses enregistrées&#xa0;? Elles seront perdues.</source>
        <translation>Clear every recorded game and answer? They will be lost.</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>Parties jouées&#xa0;: %1, dont %n terminées</source>
        <translation>
            <numerusform>Games played: %1, %n of them finished</numerusform>
            <numerusform>Games played: %1, %n of them finished</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Manière de répondre&#xa0;:</source>
        <translation>&amp;Way of answering:</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>RTL in a language written right to left, else LTR</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QuestionMenu</name>
    <message>
        <source>Les pays</source>
        <translation>Countries</translation>
    </message>
    <message>
        <source>Les capitales</source>
        <translation>Capitals</translation>
    </message>
    <message>
        <source>Les drapeaux</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Proposer les noms</source>
        <translation>Suggest the names</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>jamais demandé</source>
        <translation>never asked</translation>
    </message>
    <message>
        <source>à revoir</source>
        <translation>to review</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>in progress</translation>
    </message>
    <message>
        <source>acquis</source>
        <translation>learnt</translation>
    </message>
    <message>
        <source>pays</source>
        <comment>what the questions ask: the countries</comment>
        <translation>countries</translation>
    </message>
    <message>
        <source>capitales</source>
        <translation>capitals</translation>
    </message>
    <message>
        <source>drapeaux</source>
        <translation>flags</translation>
    </message>
    <message>
        <source>pays</source>
        <comment>the export&apos;s column: the country&apos;s name</comment>
        <translation>country</translation>
    </message>
    <message>
        <source>questions</source>
        <comment>the export&apos;s column: what was asked of it</comment>
        <translation>questions</translation>
    </message>
    <message>
        <source>demandé</source>
        <comment>the export&apos;s column: how many times it was asked</comment>
        <translation>asked</translation>
    </message>
    <message>
        <source>juste</source>
        <comment>the export&apos;s column: how many right answers</comment>
        <translation>right</translation>
    </message>
    <message>
        <source>faux</source>
        <comment>the export&apos;s column: how many wrong, passed or shown</comment>
        <translation>wrong</translation>
    </message>
    <message>
        <source>dernière fois</source>
        <comment>the export&apos;s column: when it was last asked</comment>
        <translation>last time</translation>
    </message>
    <message>
        <source>niveau</source>
        <comment>the export&apos;s column: how well it is known</comment>
        <translation>level</translation>
    </message>
    <message>
        <source>en cliquant sur la carte</source>
        <translation>by clicking on the map</translation>
    </message>
    <message>
        <source>en écrivant le nom</source>
        <translation>by writing the name</translation>
    </message>
    <message>
        <source>parmi quatre noms</source>
        <translation>from four names</translation>
    </message>
    <message>
        <source>réponses</source>
        <comment>the export&apos;s column: how the answers were given</comment>
        <translation>answers</translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Toute l&apos;Afrique</source>
        <translation>All of Africa</translation>
    </message>
    <message>
        <source>Afrique du Nord</source>
        <translation>North Africa</translation>
    </message>
    <message>
        <source>Afrique de l&apos;Ouest</source>
        <translation>West Africa</translation>
    </message>
    <message>
        <source>Afrique centrale</source>
        <translation>Central Africa</translation>
    </message>
    <message>
        <source>Afrique de l&apos;Est</source>
        <translation>East Africa</translation>
    </message>
    <message>
        <source>Afrique australe</source>
        <translation>Southern Africa</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Region</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n pays)</source>
        <translation>
            <numerusform>%1 (%n country)</numerusform>
            <numerusform>%1 (%n countries)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hors de la région</source>
        <translation>Outside the region</translation>
    </message>
    <message>
        <source>Nombre d&apos;erreurs : </source>
        <translation>Errors: </translation>
    </message>
    <message>
        <source>Pour répondre, cliquer sur les points </source>
        <translation>To answer, click the dots </translation>
    </message>
    <message>
        <source> bonne réponse </source>
        <translation> right answer </translation>
    </message>
    <message>
        <source> réponse donnée par l&apos;ordinateur </source>
        <translation> answer given by the computer </translation>
    </message>
    <message>
        <source>Nombre de bonnes réponses : </source>
        <translation>Right answers: </translation>
    </message>
    <message>
        <source>Je &amp;passe</source>
        <translation>&amp;Pass</translation>
    </message>
    <message>
        <source>&amp;Voir ----&gt;</source>
        <translation>S&amp;how ----&gt;</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>À propos...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Carte de l&apos;Afrique</source>
        <translation>Map of Africa</translation>
    </message>
    <message>
        <source>Logo de Quelmar (à propos)</source>
        <translation>Quelmar logo (about)</translation>
    </message>
    <message>
        <source>Point blanc</source>
        <translation>White dot</translation>
    </message>
    <message>
        <source>Point vert</source>
        <translation>Green dot</translation>
    </message>
    <message>
        <source>Point rouge</source>
        <translation>Red dot</translation>
    </message>
    <message>
        <source>Point, %1</source>
        <translation>Dot, %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between a dot&apos;s country and what its colour means</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Fond de carte :</source>
        <translation>Base map:</translation>
    </message>
    <message>
        <source>Auteur :</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>&amp;Retour</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>l&apos;équipe Quelmar (décembre 2026)</source>
        <translation>the Quelmar team (December 2026)</translation>
    </message>
</context>
<context>
    <name>WholeClassWindow</name>
    <message>
        <source>Équipe %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>Égalité, %1 partout&#xa0;!</source>
        <translation>A draw, %1 all!</translation>
    </message>
    <message>
        <source>L&apos;%1 gagne, %2 à %3&#xa0;!</source>
        <translation>%1 wins, %2 to %3!</translation>
    </message>
    <message>
        <source>Un point pour l&apos;%1.</source>
        <translation>A point for %1.</translation>
    </message>
    <message>
        <source>Au tour de l&apos;%1.</source>
        <translation>%1&apos;s turn.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2, %3&#xa0;: %4.</source>
        <translation>%1: %2, %3: %4.</translation>
    </message>
    <message>
        <source>Deux équipes, chacune à son tour. Pour jouer&#xa0;: %1.</source>
        <translation>Two teams, each in turn. To play: %1.</translation>
    </message>
    <message>
        <source>Question %1 sur %2</source>
        <translation>Question %1 of %2</translation>
    </message>
    <message>
        <source>Bonnes réponses&#xa0;: %1 — erreurs&#xa0;: %2</source>
        <translation>Right answers: %1 — errors: %2</translation>
    </message>
    <message>
        <source>%1, score&#xa0;: %2</source>
        <translation>%1, score: %2</translation>
    </message>
    <message>
        <source>À son tour</source>
        <translation>Its turn</translation>
    </message>
    <message>
        <source>Au tour de l&apos;%1</source>
        <translation>%1&apos;s turn</translation>
    </message>
    <message>
        <source>Bonne réponse&#xa0;! Un point pour l&apos;%1.</source>
        <translation>Right answer! A point for %1.</translation>
    </message>
    <message>
        <source>Non&#xa0;: la bonne réponse est en rouge.</source>
        <translation>No. The right answer is in red.</translation>
    </message>
    <message>
        <source>L&apos;%1 passe.</source>
        <translation>%1 passes.</translation>
    </message>
    <message>
        <source>Quelmar — Toute la classe</source>
        <translation>Quelmar — The whole class</translation>
    </message>
    <message>
        <source>&amp;Voir</source>
        <translation>S&amp;how</translation>
    </message>
    <message>
        <source>Revenir au plateau</source>
        <translation>Back to the board</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Flèches&#xa0;: d&apos;un point à l&apos;autre. Entrée&#xa0;: répondre. F2&#xa0;: la question et le score. Échap&#xa0;: revenir au plateau.</source>
        <translation>Arrows: from dot to dot. Enter: answer. F2: the question and the score. Escape: back to the board.</translation>
    </message>
</context>
<context>
    <name>WriteAnswerer</name>
    <message>
        <source>Répondre</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Nom à écrire</source>
        <translation>Name to write</translation>
    </message>
    <message>
        <source>Écrire le nom, puis Entrée</source>
        <translation>Write the name, then press Enter</translation>
    </message>
    <message>
        <source>Orthographe&#xa0;: %1</source>
        <translation>Spelling: %1</translation>
    </message>
    <message>
        <source>En français&#xa0;: %1</source>
        <translation>In English: %1</translation>
    </message>
    <message>
        <source>Écrit&#xa0;: %1.</source>
        <translation>Written: %1.</translation>
    </message>
</context>
<context>
    <name>progress::ProgressMap</name>
    <message>
        <source>Carte de vos progrès</source>
        <translation>Map of your progress</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2 acquis, %3 en cours, %4 à revoir, %5 jamais demandés</source>
        <translation>%1: %2 learnt, %3 in progress, %4 to review, %5 never asked</translation>
    </message>
</context>
<context>
    <name>progress::ScoreChart</name>
    <message numerus="yes">
        <source>Score des %n dernières parties</source>
        <translation>
            <numerusform>Score of the last game</numerusform>
            <numerusform>Score of the last %n games</numerusform>
        </translation>
    </message>
    <message>
        <source>aucune partie</source>
        <translation>no game</translation>
    </message>
    <message>
        <source>bonnes réponses, de la plus ancienne à la dernière&#xa0;: %1</source>
        <translation>right answers, from the oldest game to the latest: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two scores</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>pas encore de partie</source>
        <translation>no games yet</translation>
    </message>
    <message numerus="yes">
        <source>les %n dernières parties</source>
        <translation>
            <numerusform>the last game</numerusform>
            <numerusform>the last %n games</numerusform>
        </translation>
    </message>
</context>
</TS>
