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
        <source> Drapeau : %1.</source>
        <translation> Flag: %1.</translation>
    </message>
    <message>
        <source>Nombre d&apos;erreurs : %1. Nombre de bonnes réponses : %2.</source>
        <translation>Errors: %1. Right answers: %2.</translation>
    </message>
    <message>
        <source>Pas de partie en cours.</source>
        <translation>No game in progress.</translation>
    </message>
    <message>
        <source>Suivant : %1.</source>
        <translation>Next: %1.</translation>
    </message>
    <message>
        <source>Bonne réponse.</source>
        <translation>Right answer.</translation>
    </message>
    <message>
        <source>Non : c&apos;étaient %1.</source>
        <translation>No: those were %1.</translation>
    </message>
    <message>
        <source>Non : c&apos;était %1.</source>
        <translation>No: that was %1.</translation>
    </message>
    <message>
        <source>Voici %1.</source>
        <translation>Here is %1.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>connu d&apos;aucun élève</source>
        <translation>known by no pupil</translation>
    </message>
    <message>
        <source>connu de moins d&apos;un tiers des élèves</source>
        <translation>known by less than a third of the pupils</translation>
    </message>
    <message>
        <source>connu d&apos;un à deux tiers des élèves</source>
        <translation>known by one to two thirds of the pupils</translation>
    </message>
    <message>
        <source>connu de deux tiers des élèves ou plus</source>
        <translation>known by two thirds of the pupils or more</translation>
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
        <source>&amp;Classe :</source>
        <translation>&amp;Class:</translation>
    </message>
    <message>
        <source>É&amp;dition :</source>
        <translation>E&amp;dition:</translation>
    </message>
    <message>
        <source>&amp;Région :</source>
        <translation>&amp;Region:</translation>
    </message>
    <message>
        <source>&amp;Questions :</source>
        <translation>&amp;Questions:</translation>
    </message>
    <message>
        <source>D&amp;u :</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>&amp;Au :</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>Carte de la classe</source>
        <translation>The class&apos;s map</translation>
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
        <translation>Countries most missed</translation>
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
        <source>Le serveur de la classe ne répond pas : %1</source>
        <translation>The class server does not answer: %1</translation>
    </message>
    <message>
        <source>Aucune classe ne vous est confiée sur le serveur.</source>
        <translation>No class is assigned to you on the server.</translation>
    </message>
    <message>
        <source>1 élève, lu en %1 ms</source>
        <translation>1 pupil, read in %1 ms</translation>
    </message>
    <message>
        <source>%1 élèves, lu en %2 ms</source>
        <translation>%1 pupils, read in %2 ms</translation>
    </message>
    <message>
        <source>Exporter la classe</source>
        <translation>Export the class</translation>
    </message>
    <message>
        <source>Tableur CSV (*.csv)</source>
        <translation>CSV spreadsheet (*.csv)</translation>
    </message>
    <message>
        <source>Exporté dans %1</source>
        <translation>Exported to %1</translation>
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
        <source>Capitale : %1</source>
        <translation>Capital: %1</translation>
    </message>
    <message>
        <source> (le gouvernement) ; Le Cap (le parlement) et Bloemfontein (la justice)</source>
        <translation> (government); Cape Town (parliament) and Bloemfontein (judiciary)</translation>
    </message>
    <message>
        <source>Drapeau</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Région : %1</source>
        <translation>Region: %1</translation>
    </message>
    <message>
        <source>drapeau : %1</source>
        <translation>flag: %1</translation>
    </message>
</context>
<context>
    <name>FlagPicture</name>
    <message>
        <source>Drapeau</source>
        <translation>Flag</translation>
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
        <translation>%1 — capitals: revision sheet</translation>
    </message>
    <message>
        <source>%1 — fiche de révision</source>
        <translation>%1 — revision sheet</translation>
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
        <translation>The capitals to revise, each at its country&apos;s dot on the map.</translation>
    </message>
    <message>
        <source>Les pays à revoir, chacun à sa place sur la carte, avec sa capitale et son drapeau.</source>
        <translation>The countries to revise, each in its place on the map, with its capital and its flag.</translation>
    </message>
    <message>
        <source>Afrique</source>
        <translation>Africa</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Aucun pays à revoir.</source>
        <translation>No countries to revise.</translation>
    </message>
    <message>
        <source>Carte : %1. Fond de carte : %2 (%3), domaine public. Quelmar.</source>
        <translation>Map: %1. Base map: %2 (%3), public domain. Quelmar.</translation>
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
        <translation>Say the question and the score</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>L&apos;impression n&apos;est pas disponible ici (le module d&apos;impression manque) : enregistrez la page en PDF.</source>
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
        <translation>revision-sheet</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Page :</source>
        <translation>&amp;Page:</translation>
    </message>
    <message>
        <source>&amp;Carte :</source>
        <translation>&amp;Map:</translation>
    </message>
    <message>
        <source>Ré&amp;gion :</source>
        <translation>Re&amp;gion:</translation>
    </message>
    <message>
        <source>&amp;Questions :</source>
        <translation>&amp;Questions:</translation>
    </message>
    <message>
        <source>Pa&amp;ys de la fiche :</source>
        <translation>Countries on the &amp;sheet:</translation>
    </message>
    <message>
        <source>Form&amp;at du papier :</source>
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
        <translation>My revision sheet</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Map</translation>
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
        <translation>The countries</translation>
    </message>
    <message>
        <source>Les capitales</source>
        <translation>The capitals</translation>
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
        <source>Letter (US)</source>
        <translation>Letter (US)</translation>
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
        <translation>To revise today (%1)</translation>
    </message>
    <message>
        <source>Aucun pays pour la fiche : jouez une partie, ou choisissez les pays à revoir.</source>
        <translation>No countries for the sheet: play a game, or choose the countries to revise.</translation>
    </message>
    <message>
        <source>%1, %2 pays numérotés</source>
        <translation>%1, %2 numbered countries</translation>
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
        <translation>Saved in %1</translation>
    </message>
</context>
<context>
    <name>QuestionMenu</name>
    <message>
        <source>Les pays</source>
        <translation>The countries</translation>
    </message>
    <message>
        <source>Les capitales</source>
        <translation>The capitals</translation>
    </message>
    <message>
        <source>Les drapeaux</source>
        <translation>The flags</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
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
    <message>
        <source>%1 (%2 pays)</source>
        <translation>%1 (%2 countries)</translation>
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
</context>
</TS>
