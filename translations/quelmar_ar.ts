<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="fr">
<context>
    <name>Accessible</name>
    <message>
        <source>Point</source>
        <translation>نقطة</translation>
    </message>
    <message>
        <source>%1, sous-menu</source>
        <translation>%1، قائمة فرعية</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>nord-ouest</source>
        <translation>الشمال الغربي</translation>
    </message>
    <message>
        <source>nord</source>
        <translation>الشمال</translation>
    </message>
    <message>
        <source>nord-est</source>
        <translation>الشمال الشرقي</translation>
    </message>
    <message>
        <source>ouest</source>
        <translation>الغرب</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>est</source>
        <translation>الشرق</translation>
    </message>
    <message>
        <source>sud-ouest</source>
        <translation>الجنوب الغربي</translation>
    </message>
    <message>
        <source>sud</source>
        <translation>الجنوب</translation>
    </message>
    <message>
        <source>sud-est</source>
        <translation>الجنوب الشرقي</translation>
    </message>
    <message>
        <source> Drapeau&#xa0;: %1.</source>
        <translation> العلم: %1.</translation>
    </message>
    <message>
        <source>Nombre d&apos;erreurs&#xa0;: %1. Nombre de bonnes réponses&#xa0;: %2.</source>
        <translation>عدد الأخطاء: %1. عدد الإجابات الصحيحة: %2.</translation>
    </message>
    <message>
        <source>Pas de partie en cours.</source>
        <translation>لا توجد لعبة جارية.</translation>
    </message>
    <message>
        <source>Suivant&#xa0;: %1.</source>
        <translation>التالي: %1.</translation>
    </message>
    <message>
        <source>Bonne réponse.</source>
        <translation>إجابة صحيحة.</translation>
    </message>
    <message>
        <source>Non&#xa0;: c&apos;étaient %1.</source>
        <translation>لا. الإجابة: %1.</translation>
    </message>
    <message>
        <source>Non&#xa0;: c&apos;était %1.</source>
        <translation>لا. الإجابة: %1.</translation>
    </message>
    <message>
        <source>Voici %1.</source>
        <translation>هنا: %1.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
</context>
<context>
    <name>AnswerMenu</name>
    <message>
        <source>En cliquant sur la carte</source>
        <translation>بالنقر على الخريطة</translation>
    </message>
    <message>
        <source>En écrivant le nom</source>
        <translation>بكتابة الاسم</translation>
    </message>
    <message>
        <source>Parmi quatre noms</source>
        <translation>من بين أربعة أسماء</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Quel est ce pays&#xa0;?</source>
        <translation>ما هذا البلد؟</translation>
    </message>
    <message>
        <source>Quelle est la capitale de ce pays&#xa0;?</source>
        <translation>ما عاصمة هذا البلد؟</translation>
    </message>
    <message>
        <source>Quel est le pays de ce drapeau&#xa0;?</source>
        <translation>لأيّ بلد هذا العلم؟</translation>
    </message>
</context>
<context>
    <name>BestsWindow</name>
    <message>
        <source>Lecture des records...</source>
        <translation>جارٍ قراءة الأرقام القياسية...</translation>
    </message>
    <message>
        <source>%1 (vous)</source>
        <translation>%1 (أنت)</translation>
    </message>
    <message>
        <source>Le serveur de la classe ne répond pas&#xa0;: les records seront montrés quand il sera là.</source>
        <translation>خادم الصف لا يستجيب: ستُعرض الأرقام القياسية عندما يعود.</translation>
    </message>
    <message>
        <source>Aucun record de la classe pour ces choix.</source>
        <translation>لا رقم قياسي للصف لهذه الاختيارات.</translation>
    </message>
    <message>
        <source>Records montrés aux élèves de %1</source>
        <translation>الأرقام القياسية معروضة لتلاميذ %1</translation>
    </message>
    <message>
        <source>Records de la classe</source>
        <translation>الأرقام القياسية للصف</translation>
    </message>
    <message>
        <source>Les meilleurs temps de la classe au défi chrono, pour l&apos;édition, la région, les questions et la façon de répondre de la partie&#xa0;:</source>
        <translation>أفضل أوقات الصف في تحدي الوقت، لإصدار اللعبة ومنطقتها وأسئلتها وطريقة الإجابة:</translation>
    </message>
    <message>
        <source>Élève</source>
        <translation>التلميذ</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>Challenge</name>
    <message>
        <source>Défi chrono</source>
        <translation>تحدي الوقت</translation>
    </message>
    <message>
        <source>Ce défi ne compte pas&#xa0;: une question passée ou vue.</source>
        <translation>هذا التحدي لا يُحتسب: سؤال تم تخطيه أو عرضه.</translation>
    </message>
    <message>
        <source>Temps&#xa0;: %1.</source>
        <translation>الوقت: %1.</translation>
    </message>
    <message>
        <source>Premier record&#xa0;: %1.</source>
        <translation>أول رقم قياسي: %1.</translation>
    </message>
    <message>
        <source>Nouveau record&#xa0;: %1, %2 de mieux.</source>
        <translation>رقم قياسي جديد: %1، أفضل بـ %2.</translation>
    </message>
    <message>
        <source>Temps&#xa0;: %1, %2 de plus que le record (%3).</source>
        <translation>الوقت: %1، أكثر من الرقم القياسي (%3) بـ %2.</translation>
    </message>
    <message>
        <source>Chrono&#xa0;: %1.</source>
        <translation>الوقت: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Chrono&#xa0;: %1, plus %2 pour %n erreur(s), soit %3.</source>
        <translation>
            <numerusform>الوقت: %1، زائد %2 لـ %n خطأ، المجموع %3.</numerusform>
            <numerusform>الوقت: %1، زائد %2 لـ %n خطأ، المجموع %3.</numerusform>
            <numerusform>الوقت: %1، زائد %2 لخطأين، المجموع %3.</numerusform>
            <numerusform>الوقت: %1، زائد %2 لـ %n أخطاء، المجموع %3.</numerusform>
            <numerusform>الوقت: %1، زائد %2 لـ %n خطأً، المجموع %3.</numerusform>
            <numerusform>الوقت: %1، زائد %2 لـ %n خطأ، المجموع %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chrono&#xa0;: %1</source>
        <translation>الوقت: %1</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal separator of the challenge&apos;s times (12,4 s).</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <source>Records de la classe...</source>
        <translation>الأرقام القياسية للصف...</translation>
    </message>
</context>
<context>
    <name>ChooseAnswerer</name>
    <message>
        <source>Choisi&#xa0;: %1.</source>
        <translation>المختار: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two names offered</comment>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>connu d&apos;aucun élève</source>
        <translation>لا يعرفه أي تلميذ</translation>
    </message>
    <message>
        <source>connu de moins d&apos;un tiers des élèves</source>
        <translation>يعرفه أقل من ثلث التلاميذ</translation>
    </message>
    <message>
        <source>connu d&apos;un à deux tiers des élèves</source>
        <translation>يعرفه من ثلث إلى ثلثي التلاميذ</translation>
    </message>
    <message>
        <source>connu de deux tiers des élèves ou plus</source>
        <translation>يعرفه ثلثا التلاميذ أو أكثر</translation>
    </message>
    <message>
        <source>Ma classe</source>
        <translation>صفّي</translation>
    </message>
    <message>
        <source>Seulement &amp;entre deux dates</source>
        <translation>&amp;بين تاريخين فقط</translation>
    </message>
    <message>
        <source>&amp;Classe&#xa0;:</source>
        <translation>ال&amp;صف:</translation>
    </message>
    <message>
        <source>É&amp;dition&#xa0;:</source>
        <translation>الإصدا&amp;ر:</translation>
    </message>
    <message>
        <source>&amp;Région&#xa0;:</source>
        <translation>ال&amp;منطقة:</translation>
    </message>
    <message>
        <source>&amp;Questions&#xa0;:</source>
        <translation>الأ&amp;سئلة:</translation>
    </message>
    <message>
        <source>D&amp;u&#xa0;:</source>
        <translation>م&amp;ن:</translation>
    </message>
    <message>
        <source>&amp;Au&#xa0;:</source>
        <translation>إ&amp;لى:</translation>
    </message>
    <message>
        <source>Carte de la classe</source>
        <translation>خريطة الصف</translation>
    </message>
    <message>
        <source>Élèves</source>
        <translation>التلاميذ</translation>
    </message>
    <message>
        <source>Élève</source>
        <translation>التلميذ</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>الألعاب</translation>
    </message>
    <message>
        <source>Dernière activité</source>
        <translation>آخر نشاط</translation>
    </message>
    <message>
        <source>Acquis</source>
        <translation>مكتسبة</translation>
    </message>
    <message>
        <source>En cours</source>
        <translation>قيد التعلم</translation>
    </message>
    <message>
        <source>À revoir</source>
        <translation>للمراجعة</translation>
    </message>
    <message>
        <source>Pays les plus manqués</source>
        <translation>البلدان الأكثر أخطاءً</translation>
    </message>
    <message>
        <source>Erreurs</source>
        <translation>الأخطاء</translation>
    </message>
    <message>
        <source>Ac&amp;tualiser</source>
        <translation>&amp;تحديث</translation>
    </message>
    <message>
        <source>E&amp;xporter...</source>
        <translation>تص&amp;دير...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Lecture des réponses de la classe...</source>
        <translation>جارٍ قراءة إجابات الصف...</translation>
    </message>
    <message>
        <source>Le serveur de la classe ne répond pas&#xa0;: %1</source>
        <translation>خادم الصف لا يستجيب: %1</translation>
    </message>
    <message>
        <source>Aucune classe ne vous est confiée sur le serveur.</source>
        <translation>لا يوجد صف مسند إليك على الخادم.</translation>
    </message>
    <message>
        <source>Exporter la classe</source>
        <translation>تصدير الصف</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)</source>
        <translation>ملف CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporté dans %1</source>
        <translation>صُدِّر إلى %1</translation>
    </message>
    <message>
        <source>classe,élève,parties,dernière activité,acquis,en cours,à revoir</source>
        <extracomment>The export&apos;s first line: its columns&apos; names, separated by commas.</extracomment>
        <translation>الصف,التلميذ,الألعاب,آخر نشاط,مكتسبة,قيد التعلم,للمراجعة</translation>
    </message>
    <message numerus="yes">
        <source>%n élèves, lu en %1 ms</source>
        <translation>
            <numerusform>%n تلميذ، مدة القراءة %1 ملّي ثانية</numerusform>
            <numerusform>تلميذ واحد، مدة القراءة %1 ملّي ثانية</numerusform>
            <numerusform>تلميذان، مدة القراءة %1 ملّي ثانية</numerusform>
            <numerusform>%n تلاميذ، مدة القراءة %1 ملّي ثانية</numerusform>
            <numerusform>%n تلميذًا، مدة القراءة %1 ملّي ثانية</numerusform>
            <numerusform>%n تلميذ، مدة القراءة %1 ملّي ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Manière de répondre&#xa0;:</source>
        <translation>طريقة الإ&amp;جابة:</translation>
    </message>
    <message>
        <source>De&amp;voirs...</source>
        <translation>ال&amp;واجبات...</translation>
    </message>
</context>
<context>
    <name>EditionMenu</name>
    <message>
        <source>Afrique de 1993 à 2011 (53 pays)</source>
        <translation>أفريقيا من 1993 إلى 2011 (53 بلدًا)</translation>
    </message>
    <message>
        <source>Afrique d&apos;aujourd&apos;hui (54 pays)</source>
        <translation>أفريقيا اليوم (54 بلدًا)</translation>
    </message>
</context>
<context>
    <name>ExploreCard</name>
    <message>
        <source>Explorer la carte</source>
        <translation>استكشاف الخريطة</translation>
    </message>
    <message>
        <source>Capitale&#xa0;: %1</source>
        <translation>العاصمة: %1</translation>
    </message>
    <message>
        <source> (le gouvernement)&#xa0;; Le Cap (le parlement) et Bloemfontein (la justice)</source>
        <translation> (الحكومة)؛ كيب تاون (البرلمان) وبلومفونتين (القضاء)</translation>
    </message>
    <message>
        <source>Drapeau</source>
        <translation>العلم</translation>
    </message>
    <message>
        <source>Région&#xa0;: %1</source>
        <translation>المنطقة: %1</translation>
    </message>
    <message>
        <source>drapeau&#xa0;: %1</source>
        <translation>العلم: %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Aucun fichier choisi&#xa0;: rien n&apos;a été écrit.</source>
        <translation>لم يُختر أي ملف: لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>%1 est un dossier&#xa0;: choisissez un nom de fichier. Rien n&apos;a été écrit.</source>
        <translation>%1 مجلد: اختر اسم ملف. لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier ordinaire (un tube ou un périphérique)&#xa0;: rien n&apos;y a été écrit.</source>
        <translation>%1 ليس ملفًا عاديًا (أنبوب أو جهاز): لم يُكتب فيه شيء.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1&#xa0;: le dossier %2 n&apos;existe pas. Rien n&apos;a été écrit.</source>
        <translation>تعذّرت كتابة %1: المجلد %2 غير موجود. لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>Le dossier %1 est en lecture seule&#xa0;: rien n&apos;a été écrit dans %2.</source>
        <translation>المجلد %1 للقراءة فقط: لم يُكتب شيء في %2.</translation>
    </message>
    <message>
        <source>Pas assez de place sur le disque pour %1 (%2 Ko libres, %3 Ko nécessaires)&#xa0;: rien n&apos;a été écrit.</source>
        <translation>لا توجد مساحة كافية على القرص لكتابة %1 (%2 ك.ب متاحة، %3 ك.ب مطلوبة): لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1 (%2)&#xa0;: rien n&apos;a été écrit.</source>
        <translation>تعذّرت كتابة %1 (%2): لم يُكتب شيء.</translation>
    </message>
</context>
<context>
    <name>FlagPicture</name>
    <message>
        <source>Les drapeaux ne sont pas installés (paquet iso-flags-svg, dossier %1)</source>
        <translation>الأعلام غير مثبتة (الحزمة iso-flags-svg، المجلد %1)</translation>
    </message>
    <message>
        <source>Drapeau</source>
        <translation>العلم</translation>
    </message>
</context>
<context>
    <name>Homework</name>
    <message>
        <source>pour aujourd&apos;hui</source>
        <translation>لليوم</translation>
    </message>
    <message>
        <source>pour demain</source>
        <translation>للغد</translation>
    </message>
    <message>
        <source>pour %1</source>
        <translation>ليوم %1</translation>
    </message>
    <message>
        <source>pour le %1</source>
        <translation>ليوم %1</translation>
    </message>
    <message>
        <source>Devoir&#xa0;: %1, %2 — %3</source>
        <extracomment>The popup&apos;s entry for the homework due first: the region, the kind of question, the day.</extracomment>
        <translation>واجب: %1، %2 — %3</translation>
    </message>
</context>
<context>
    <name>HomeworkWindow</name>
    <message>
        <source>Devoirs</source>
        <translation>الواجبات</translation>
    </message>
    <message>
        <source>&amp;Classe&#xa0;:</source>
        <translation>ال&amp;صف:</translation>
    </message>
    <message>
        <source>É&amp;dition&#xa0;:</source>
        <translation>الإصدا&amp;ر:</translation>
    </message>
    <message>
        <source>&amp;Région&#xa0;:</source>
        <translation>ال&amp;منطقة:</translation>
    </message>
    <message>
        <source>&amp;Questions&#xa0;:</source>
        <translation>الأ&amp;سئلة:</translation>
    </message>
    <message>
        <source>&amp;Manière de répondre&#xa0;:</source>
        <translation>طريقة الإ&amp;جابة:</translation>
    </message>
    <message>
        <source>&amp;Objectif&#xa0;:</source>
        <translation>ال&amp;هدف:</translation>
    </message>
    <message>
        <source>Erreurs perm&amp;ises&#xa0;:</source>
        <translation>عدد الأ&amp;خطاء:</translation>
    </message>
    <message>
        <source>&amp;Pour le&#xa0;:</source>
        <translation>مو&amp;عد التسليم:</translation>
    </message>
    <message>
        <source>une partie finie avec peu d&apos;erreurs</source>
        <translation>لعبة منتهية بأخطاء قليلة</translation>
    </message>
    <message>
        <source>tous les pays appris</source>
        <translation>كل البلدان محفوظة</translation>
    </message>
    <message>
        <source>Devoirs de la classe</source>
        <translation>واجبات الصف</translation>
    </message>
    <message>
        <source>Devoir</source>
        <translation>الواجب</translation>
    </message>
    <message>
        <source>Pour le</source>
        <translation>موعد التسليم</translation>
    </message>
    <message>
        <source>Fait</source>
        <translation>أُنجز</translation>
    </message>
    <message>
        <source>Essayé</source>
        <translation>حاول</translation>
    </message>
    <message>
        <source>Pas commencé</source>
        <translation>لم يبدأ</translation>
    </message>
    <message>
        <source>Ac&amp;tualiser</source>
        <translation>&amp;تحديث</translation>
    </message>
    <message>
        <source>E&amp;xporter...</source>
        <translation>تص&amp;دير...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Lecture des devoirs de la classe...</source>
        <translation>جارٍ قراءة واجبات الصف...</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1, tous les pays appris</source>
        <translation>%1، كل البلدان محفوظة</translation>
    </message>
    <message numerus="yes">
        <source>%1, au plus %n erreurs</source>
        <translation>
            <numerusform>%1، بلا أخطاء</numerusform>
            <numerusform>%1، خطأ واحد على الأكثر</numerusform>
            <numerusform>%1، خطآن على الأكثر</numerusform>
            <numerusform>%1، %n أخطاء على الأكثر</numerusform>
            <numerusform>%1، %n خطأً على الأكثر</numerusform>
            <numerusform>%1، %n خطأ على الأكثر</numerusform>
        </translation>
    </message>
    <message>
        <source>Le serveur de la classe ne répond pas&#xa0;: %1</source>
        <translation>خادم الصف لا يجيب: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n devoirs, lus en %1 ms</source>
        <translation>
            <numerusform>لا واجبات، قُرئت في %1 ms</numerusform>
            <numerusform>واجب واحد، قُرئ في %1 ms</numerusform>
            <numerusform>واجبان، قُرئا في %1 ms</numerusform>
            <numerusform>%n واجبات، قُرئت في %1 ms</numerusform>
            <numerusform>%n واجباً، قُرئت في %1 ms</numerusform>
            <numerusform>%n واجب، قُرئت في %1 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>Le devoir est donné.</source>
        <translation>تم إعطاء الواجب.</translation>
    </message>
    <message>
        <source>Ce jour est passé&#xa0;: choisissez un jour à venir.</source>
        <translation>هذا اليوم مضى: اختر يوماً قادماً.</translation>
    </message>
    <message>
        <source>Cette classe n&apos;a pas d&apos;élèves.</source>
        <translation>هذا الصف ليس فيه تلاميذ.</translation>
    </message>
    <message>
        <source>Cet objectif ne peut pas être atteint&#xa0;: plus d&apos;erreurs permises que de pays.</source>
        <translation>لا يمكن بلوغ هذا الهدف: الأخطاء المسموح بها أكثر من البلدان.</translation>
    </message>
    <message>
        <source>Le serveur refuse&#xa0;: vous n&apos;êtes pas l&apos;enseignant de cette classe.</source>
        <translation>الخادم يرفض: لست معلّم هذا الصف.</translation>
    </message>
    <message>
        <source>Le serveur refuse ce devoir.</source>
        <translation>الخادم يرفض هذا الواجب.</translation>
    </message>
    <message>
        <source>Envoi du devoir...</source>
        <translation>جارٍ إرسال الواجب...</translation>
    </message>
    <message>
        <source>classe,devoir,pour le,élève,état</source>
        <extracomment>The export&apos;s first line: its columns&apos; names, separated by commas.</extracomment>
        <translation>الصف,الواجب,موعد التسليم,التلميذ,الحالة</translation>
    </message>
    <message>
        <source>fait</source>
        <translation>أُنجز</translation>
    </message>
    <message>
        <source>essayé</source>
        <translation>حاول</translation>
    </message>
    <message>
        <source>pas commencé</source>
        <translation>لم يبدأ</translation>
    </message>
    <message>
        <source>Exporter les devoirs</source>
        <translation>تصدير الواجبات</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)</source>
        <translation>ملف CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporté dans %1</source>
        <translation>صُدِّر إلى %1</translation>
    </message>
    <message>
        <source>Do&amp;nner le devoir</source>
        <translation>&amp;كلّف بالواجب</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Langue</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Langue du bureau</source>
        <translation>لغة سطح المكتب</translation>
    </message>
</context>
<context>
    <name>Learning</name>
    <message numerus="yes">
        <source>Réviser (%n pays)</source>
        <translation>
            <numerusform>مراجعة (%n بلد)</numerusform>
            <numerusform>مراجعة (بلد واحد)</numerusform>
            <numerusform>مراجعة (بلدان اثنان)</numerusform>
            <numerusform>مراجعة (%n بلدان)</numerusform>
            <numerusform>مراجعة (%n بلدًا)</numerusform>
            <numerusform>مراجعة (%n بلد)</numerusform>
        </translation>
    </message>
    <message>
        <source>Mes progrès...</source>
        <translation>تقدّمي...</translation>
    </message>
    <message>
        <source>Ma classe...</source>
        <translation>صفّي...</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>%1 — carte muette des capitales</source>
        <translation>%1 — خريطة صمّاء للعواصم</translation>
    </message>
    <message>
        <source>%1 — carte muette</source>
        <translation>%1 — خريطة صمّاء</translation>
    </message>
    <message>
        <source>%1 — corrigé des capitales</source>
        <translation>%1 — إجابات العواصم</translation>
    </message>
    <message>
        <source>%1 — corrigé</source>
        <translation>%1 — الإجابات</translation>
    </message>
    <message>
        <source>%1 — fiche de révision des capitales</source>
        <translation>%1 — ورقة مراجعة العواصم</translation>
    </message>
    <message>
        <source>%1 — fiche de révision</source>
        <translation>%1 — ورقة مراجعة</translation>
    </message>
    <message>
        <source>Écrivez sur chaque ligne la capitale du pays de son numéro.</source>
        <translation>اكتب على كل سطر عاصمة البلد الذي يحمل رقمه.</translation>
    </message>
    <message>
        <source>Écrivez sur chaque ligne le nom du pays de son numéro.</source>
        <translation>اكتب على كل سطر اسم البلد الذي يحمل رقمه.</translation>
    </message>
    <message>
        <source>La capitale du pays de chaque numéro.</source>
        <translation>عاصمة البلد صاحب كل رقم.</translation>
    </message>
    <message>
        <source>Le pays de chaque numéro.</source>
        <translation>البلد صاحب كل رقم.</translation>
    </message>
    <message>
        <source>Les capitales à revoir, chacune au point de son pays sur la carte.</source>
        <translation>العواصم التي تجب مراجعتها، كلٌّ منها عند نقطة بلدها على الخريطة.</translation>
    </message>
    <message>
        <source>Les pays à revoir, chacun à sa place sur la carte, avec sa capitale et son drapeau.</source>
        <translation>البلدان التي تجب مراجعتها، كلٌّ في مكانه على الخريطة، مع عاصمته وعلمه.</translation>
    </message>
    <message>
        <source>Afrique</source>
        <translation>أفريقيا</translation>
    </message>
    <message>
        <source>Nom&#xa0;:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Date&#xa0;:</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Date&#xa0;: %1</source>
        <translation>التاريخ: %1</translation>
    </message>
    <message>
        <source>Aucun pays à revoir.</source>
        <translation>لا توجد بلدان للمراجعة.</translation>
    </message>
    <message>
        <source>Carte&#xa0;: %1. Fond de carte&#xa0;: %2 (%3), domaine public. Quelmar.</source>
        <translation>الخريطة: %1. الخريطة الأساسية: %2 (%3)، ملك عام. Quelmar.</translation>
    </message>
    <message>
        <source>%1 — fiche de révision des capitales à compléter</source>
        <translation>%1 — ورقة مراجعة العواصم للإكمال</translation>
    </message>
    <message>
        <source>%1 — fiche de révision à compléter</source>
        <translation>%1 — ورقة مراجعة للإكمال</translation>
    </message>
    <message>
        <source>Les capitales à revoir&#xa0;: écrivez sur chaque ligne la capitale du pays de son numéro.</source>
        <translation>العواصم التي تجب مراجعتها: اكتب على كل سطر عاصمة البلد الذي يحمل رقمه.</translation>
    </message>
    <message>
        <source>Les pays à revoir&#xa0;: écrivez sur chaque ligne le nom du pays de son numéro.</source>
        <translation>البلدان التي تجب مراجعتها: اكتب على كل سطر اسم البلد الذي يحمل رقمه.</translation>
    </message>
</context>
<context>
    <name>PopupMenu</name>
    <message>
        <source>Aide</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Rejouer les pays manqués</source>
        <translation>إعادة البلدان التي أخطأت فيها</translation>
    </message>
    <message>
        <source>Répondre au clavier</source>
        <translation>الإجابة بلوحة المفاتيح</translation>
    </message>
    <message>
        <source>Explorer la carte</source>
        <translation>استكشاف الخريطة</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>طباعة...</translation>
    </message>
    <message>
        <source>Dire la question et le score</source>
        <translation>قراءة السؤال والنتيجة</translation>
    </message>
    <message>
        <source>Toute la classe</source>
        <translation>الصف كله</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>L&apos;impression n&apos;est pas disponible ici (le module d&apos;impression manque)&#xa0;: enregistrez la page en PDF.</source>
        <translation>الطباعة غير متاحة هنا (وحدة الطباعة مفقودة): احفظ الصفحة بصيغة PDF.</translation>
    </message>
    <message>
        <source>Envoyé à l&apos;imprimante %1</source>
        <translation>أُرسلت إلى الطابعة %1</translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 ne peut pas imprimer.</source>
        <translation>لا تستطيع الطابعة %1 الطباعة.</translation>
    </message>
    <message>
        <source>carte-muette</source>
        <translation>خريطة-صمّاء</translation>
    </message>
    <message>
        <source>corrige</source>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>fiche-de-revision</source>
        <translation>ورقة-مراجعة</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>&amp;Page&#xa0;:</source>
        <translation>ال&amp;صفحة:</translation>
    </message>
    <message>
        <source>&amp;Édition&#xa0;:</source>
        <translation>الإصدا&amp;ر:</translation>
    </message>
    <message>
        <source>Ré&amp;gion&#xa0;:</source>
        <translation>ال&amp;منطقة:</translation>
    </message>
    <message>
        <source>&amp;Questions&#xa0;:</source>
        <translation>الأ&amp;سئلة:</translation>
    </message>
    <message>
        <source>Pa&amp;ys de la fiche&#xa0;:</source>
        <translation>بلدان ال&amp;ورقة:</translation>
    </message>
    <message>
        <source>Form&amp;at du papier&#xa0;:</source>
        <translation>م&amp;قاس الورق:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Carte muette</source>
        <translation>خريطة صمّاء</translation>
    </message>
    <message>
        <source>Corrigé</source>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>Ma fiche de révision</source>
        <translation>ورقة مراجعتي</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>المنطقة</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <source>Les pays</source>
        <translation>البلدان</translation>
    </message>
    <message>
        <source>Les capitales</source>
        <translation>العواصم</translation>
    </message>
    <message>
        <source>Pays de la fiche</source>
        <translation>بلدان الورقة</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>الورق</translation>
    </message>
    <message>
        <source>Lettre US</source>
        <translation>Letter (أمريكي)</translation>
    </message>
    <message>
        <source>Aperçu de la page</source>
        <translation>معاينة الصفحة</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
    <message>
        <source>Enregistrer en P&amp;DF...</source>
        <translation>&amp;حفظ بصيغة PDF...</translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>Fe&amp;rmer</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the revision sheet&apos;s date (QDate format)</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Manqués à la dernière partie (%1)</source>
        <translation>أخطاء آخر لعبة (%1)</translation>
    </message>
    <message>
        <source>À revoir aujourd&apos;hui (%1)</source>
        <translation>للمراجعة اليوم (%1)</translation>
    </message>
    <message>
        <source>Aucun pays pour la fiche&#xa0;: jouez une partie, ou choisissez les pays à revoir.</source>
        <translation>لا توجد بلدان للورقة: العب لعبة، أو اختر البلدان التي تجب مراجعتها.</translation>
    </message>
    <message>
        <source>Enregistrer en PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)</source>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Enregistré dans %1</source>
        <translation>حُفظ في %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n pays numérotés</source>
        <translation>
            <numerusform>%1، %n بلد مرقّم</numerusform>
            <numerusform>%1، بلد واحد مرقّم</numerusform>
            <numerusform>%1، بلدان اثنان مرقّمان</numerusform>
            <numerusform>%1، %n بلدان مرقّمة</numerusform>
            <numerusform>%1، %n بلدًا مرقّمًا</numerusform>
            <numerusform>%1، %n بلد مرقّم</numerusform>
        </translation>
    </message>
    <message>
        <source>fiche-de-revision-a-completer</source>
        <translation>ورقة-مراجعة-للإكمال</translation>
    </message>
    <message>
        <source>Laisser les &amp;noms à écrire</source>
        <translation>ترك الأسماء لل&amp;كتابة</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>الإصدار</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a share of right answers</comment>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>partie complète</source>
        <translation>لعبة كاملة</translation>
    </message>
    <message>
        <source>pays manqués</source>
        <translation>إعادة الأخطاء</translation>
    </message>
    <message>
        <source>révision</source>
        <translation>مراجعة</translation>
    </message>
    <message>
        <source>région</source>
        <translation>منطقة</translation>
    </message>
    <message>
        <source>Mes progrès</source>
        <translation>تقدّمي</translation>
    </message>
    <message>
        <source>&amp;Questions&#xa0;:</source>
        <translation>الأ&amp;سئلة:</translation>
    </message>
    <message>
        <source>Dernières parties</source>
        <translation>آخر الألعاب</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Partie</source>
        <translation>اللعبة</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>&amp;Exporter...</source>
        <translation>&amp;تصدير...</translation>
    </message>
    <message>
        <source>E&amp;ffacer mes progrès</source>
        <translation>&amp;مسح تقدّمي</translation>
    </message>
    <message>
        <source>Fe&amp;rmer</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message numerus="yes">
        <source>%1&#xa0;: %n pays</source>
        <translation>
            <numerusform>%1: %n بلد</numerusform>
            <numerusform>%1: بلد واحد</numerusform>
            <numerusform>%1: بلدان اثنان</numerusform>
            <numerusform>%1: %n بلدان</numerusform>
            <numerusform>%1: %n بلدًا</numerusform>
            <numerusform>%1: %n بلد</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&#xa0;:
    meilleur score %2, meilleur temps sans faute %3</source>
        <translation>%1:
    أفضل نتيجة %2، أفضل وقت دون أي خطأ %3</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>aucun</source>
        <comment>no best score yet</comment>
        <translation>لا توجد</translation>
    </message>
    <message>
        <source>aucun</source>
        <comment>no best time yet</comment>
        <translation>لا يوجد</translation>
    </message>
    <message>
        <source>pas finie</source>
        <translation>لم تكتمل</translation>
    </message>
    <message>
        <source>Vos progrès ne sont pas enregistrés&#xa0;: le fichier %1 sert déjà à un autre Quelmar ouvert.</source>
        <translation>لا يُحفظ تقدّمك: الملف %1 مستخدم بالفعل في نسخة أخرى مفتوحة من Quelmar.</translation>
    </message>
    <message>
        <source>Vos progrès ne sont pas enregistrés&#xa0;: le fichier de progrès ne peut pas servir.</source>
        <translation>لا يُحفظ تقدّمك: لا يمكن استخدام ملف التقدّم.</translation>
    </message>
    <message>
        <source>Vos progrès ne sont pas enregistrés&#xa0;: le fichier %1 ne peut pas servir.</source>
        <translation>لا يُحفظ تقدّمك: لا يمكن استخدام الملف %1.</translation>
    </message>
    <message>
        <source>Exporté dans %1</source>
        <translation>صُدِّر إلى %1</translation>
    </message>
    <message>
        <source>Exporter mes progrès</source>
        <translation>تصدير تقدّمي</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)</source>
        <translation>ملف CSV (*.csv)</translation>
    </message>
    <message>
        <source>progres-quelmar.csv</source>
        <comment>the file&apos;s name the export suggests</comment>
        <translation>تقدم-quelmar.csv</translation>
    </message>
    <message>
        <source>Effacer mes progrès</source>
        <translation>مسح تقدّمي</translation>
    </message>
    <message>
        <source>Effacer toutes les parties et les réponses enregistrées&#xa0;? Elles seront perdues.</source>
        <translation>أتريد مسح كل الألعاب والإجابات المسجّلة؟ ستُفقد نهائيًا.</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>إلغاء</translation>
    </message>
    <message numerus="yes">
        <source>Parties jouées&#xa0;: %1, dont %n terminées</source>
        <translation>
            <numerusform>عدد الألعاب: %1، منها %n مكتملة</numerusform>
            <numerusform>عدد الألعاب: %1، منها %n مكتملة</numerusform>
            <numerusform>عدد الألعاب: %1، منها %n مكتملة</numerusform>
            <numerusform>عدد الألعاب: %1، منها %n مكتملة</numerusform>
            <numerusform>عدد الألعاب: %1، منها %n مكتملة</numerusform>
            <numerusform>عدد الألعاب: %1، منها %n مكتملة</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Manière de répondre&#xa0;:</source>
        <translation>طريقة الإ&amp;جابة:</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>RTL in a language written right to left, else LTR</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QuestionMenu</name>
    <message>
        <source>Les pays</source>
        <translation>البلدان</translation>
    </message>
    <message>
        <source>Les capitales</source>
        <translation>العواصم</translation>
    </message>
    <message>
        <source>Les drapeaux</source>
        <translation>الأعلام</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <source>Proposer les noms</source>
        <translation>اقتراح الأسماء</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>jamais demandé</source>
        <translation>لم يُسأل عنه قط</translation>
    </message>
    <message>
        <source>à revoir</source>
        <translation>للمراجعة</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>قيد التعلم</translation>
    </message>
    <message>
        <source>acquis</source>
        <translation>مكتسب</translation>
    </message>
    <message>
        <source>pays</source>
        <comment>what the questions ask: the countries</comment>
        <translation>البلدان</translation>
    </message>
    <message>
        <source>capitales</source>
        <translation>العواصم</translation>
    </message>
    <message>
        <source>drapeaux</source>
        <translation>الأعلام</translation>
    </message>
    <message>
        <source>pays</source>
        <comment>the export&apos;s column: the country&apos;s name</comment>
        <translation>البلد</translation>
    </message>
    <message>
        <source>questions</source>
        <comment>the export&apos;s column: what was asked of it</comment>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <source>demandé</source>
        <comment>the export&apos;s column: how many times it was asked</comment>
        <translation>مرات السؤال</translation>
    </message>
    <message>
        <source>juste</source>
        <comment>the export&apos;s column: how many right answers</comment>
        <translation>صحيحة</translation>
    </message>
    <message>
        <source>faux</source>
        <comment>the export&apos;s column: how many wrong, passed or shown</comment>
        <translation>خاطئة</translation>
    </message>
    <message>
        <source>dernière fois</source>
        <comment>the export&apos;s column: when it was last asked</comment>
        <translation>آخر مرة</translation>
    </message>
    <message>
        <source>niveau</source>
        <comment>the export&apos;s column: how well it is known</comment>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>en cliquant sur la carte</source>
        <translation>بالنقر على الخريطة</translation>
    </message>
    <message>
        <source>en écrivant le nom</source>
        <translation>بكتابة الاسم</translation>
    </message>
    <message>
        <source>parmi quatre noms</source>
        <translation>من بين أربعة أسماء</translation>
    </message>
    <message>
        <source>réponses</source>
        <comment>the export&apos;s column: how the answers were given</comment>
        <translation>الإجابات</translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Toute l&apos;Afrique</source>
        <translation>كل أفريقيا</translation>
    </message>
    <message>
        <source>Afrique du Nord</source>
        <translation>شمال أفريقيا</translation>
    </message>
    <message>
        <source>Afrique de l&apos;Ouest</source>
        <translation>غرب أفريقيا</translation>
    </message>
    <message>
        <source>Afrique centrale</source>
        <translation>وسط أفريقيا</translation>
    </message>
    <message>
        <source>Afrique de l&apos;Est</source>
        <translation>شرق أفريقيا</translation>
    </message>
    <message>
        <source>Afrique australe</source>
        <translation>الجنوب الأفريقي</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>المنطقة</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n pays)</source>
        <translation>
            <numerusform>%1 (%n بلد)</numerusform>
            <numerusform>%1 (بلد واحد)</numerusform>
            <numerusform>%1 (بلدان اثنان)</numerusform>
            <numerusform>%1 (%n بلدان)</numerusform>
            <numerusform>%1 (%n بلدًا)</numerusform>
            <numerusform>%1 (%n بلد)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hors de la région</source>
        <translation>خارج المنطقة</translation>
    </message>
    <message>
        <source>Nombre d&apos;erreurs : </source>
        <translation>عدد الأخطاء: </translation>
    </message>
    <message>
        <source>Pour répondre, cliquer sur les points </source>
        <translation>للإجابة، انقر على النقاط </translation>
    </message>
    <message>
        <source> bonne réponse </source>
        <translation> إجابة صحيحة </translation>
    </message>
    <message>
        <source> réponse donnée par l&apos;ordinateur </source>
        <translation> إجابة قدّمها الحاسوب </translation>
    </message>
    <message>
        <source>Nombre de bonnes réponses : </source>
        <translation>عدد الإجابات الصحيحة: </translation>
    </message>
    <message>
        <source>Je &amp;passe</source>
        <translation>&amp;تجاوز</translation>
    </message>
    <message>
        <source>&amp;Voir ----&gt;</source>
        <translation>&amp;عرض ----&gt;</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>À propos...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <source>Carte de l&apos;Afrique</source>
        <translation>خريطة أفريقيا</translation>
    </message>
    <message>
        <source>Logo de Quelmar (à propos)</source>
        <translation>شعار Quelmar (حول)</translation>
    </message>
    <message>
        <source>Point blanc</source>
        <translation>نقطة بيضاء</translation>
    </message>
    <message>
        <source>Point vert</source>
        <translation>نقطة خضراء</translation>
    </message>
    <message>
        <source>Point rouge</source>
        <translation>نقطة حمراء</translation>
    </message>
    <message>
        <source>Point, %1</source>
        <translation>نقطة، %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between a dot&apos;s country and what its colour means</comment>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Auteur</source>
        <translation>المؤلف</translation>
    </message>
    <message>
        <source>Fond de carte :</source>
        <translation>الخريطة الأساسية:</translation>
    </message>
    <message>
        <source>Auteur :</source>
        <translation>المؤلف:</translation>
    </message>
    <message>
        <source>&amp;Retour</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>l&apos;équipe Quelmar (décembre 2026)</source>
        <translation>فريق Quelmar (ديسمبر 2026)</translation>
    </message>
</context>
<context>
    <name>WholeClassWindow</name>
    <message>
        <source>Équipe %1</source>
        <translation>الفريق %1</translation>
    </message>
    <message>
        <source>Égalité, %1 partout&#xa0;!</source>
        <translation>تعادل، %1 لكل فريق!</translation>
    </message>
    <message>
        <source>L&apos;%1 gagne, %2 à %3&#xa0;!</source>
        <translation>فاز %1، %2 مقابل %3!</translation>
    </message>
    <message>
        <source>Un point pour l&apos;%1.</source>
        <translation>نقطة لـ%1.</translation>
    </message>
    <message>
        <source>Au tour de l&apos;%1.</source>
        <translation>دور %1.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2, %3&#xa0;: %4.</source>
        <translation>%1: %2، %3: %4.</translation>
    </message>
    <message>
        <source>Deux équipes, chacune à son tour. Pour jouer&#xa0;: %1.</source>
        <translation>فريقان، كل منهما في دوره. للعب: %1.</translation>
    </message>
    <message>
        <source>Question %1 sur %2</source>
        <translation>السؤال %1 من %2</translation>
    </message>
    <message>
        <source>Bonnes réponses&#xa0;: %1 — erreurs&#xa0;: %2</source>
        <translation>الإجابات الصحيحة: %1 — الأخطاء: %2</translation>
    </message>
    <message>
        <source>%1, score&#xa0;: %2</source>
        <translation>%1، النتيجة: %2</translation>
    </message>
    <message>
        <source>À son tour</source>
        <translation>دوره الآن</translation>
    </message>
    <message>
        <source>Au tour de l&apos;%1</source>
        <translation>دور %1</translation>
    </message>
    <message>
        <source>Bonne réponse&#xa0;! Un point pour l&apos;%1.</source>
        <translation>إجابة صحيحة! نقطة لـ%1.</translation>
    </message>
    <message>
        <source>Non&#xa0;: la bonne réponse est en rouge.</source>
        <translation>لا. الإجابة الصحيحة باللون الأحمر.</translation>
    </message>
    <message>
        <source>L&apos;%1 passe.</source>
        <translation>%1 يتجاوز.</translation>
    </message>
    <message>
        <source>Quelmar — Toute la classe</source>
        <translation>Quelmar — الصف كله</translation>
    </message>
    <message>
        <source>&amp;Voir</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>Revenir au plateau</source>
        <translation>العودة إلى اللوحة</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Flèches&#xa0;: d&apos;un point à l&apos;autre. Entrée&#xa0;: répondre. F2&#xa0;: la question et le score. Échap&#xa0;: revenir au plateau.</source>
        <translation>الأسهم: من نقطة إلى أخرى. Enter: الإجابة. F2: السؤال والنتيجة. Escape: العودة إلى اللوحة.</translation>
    </message>
</context>
<context>
    <name>WriteAnswerer</name>
    <message>
        <source>Répondre</source>
        <translation>إجابة</translation>
    </message>
    <message>
        <source>Nom à écrire</source>
        <translation>الاسم المطلوب كتابته</translation>
    </message>
    <message>
        <source>Écrire le nom, puis Entrée</source>
        <translation>اكتب الاسم ثم اضغط Enter</translation>
    </message>
    <message>
        <source>Orthographe&#xa0;: %1</source>
        <translation>الإملاء: %1</translation>
    </message>
    <message>
        <source>En français&#xa0;: %1</source>
        <translation>بالعربية: %1</translation>
    </message>
    <message>
        <source>Écrit&#xa0;: %1.</source>
        <translation>المكتوب: %1.</translation>
    </message>
</context>
<context>
    <name>progress::ProgressMap</name>
    <message>
        <source>Carte de vos progrès</source>
        <translation>خريطة تقدّمك</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2 acquis, %3 en cours, %4 à revoir, %5 jamais demandés</source>
        <translation>%1: مكتسبة %2، قيد التعلم %3، للمراجعة %4، لم يُسأل عنها قط %5</translation>
    </message>
</context>
<context>
    <name>progress::ScoreChart</name>
    <message numerus="yes">
        <source>Score des %n dernières parties</source>
        <translation>
            <numerusform>نتيجة آخر %n لعبة</numerusform>
            <numerusform>نتيجة آخر لعبة</numerusform>
            <numerusform>نتيجة آخر لعبتين</numerusform>
            <numerusform>نتيجة آخر %n ألعاب</numerusform>
            <numerusform>نتيجة آخر %n لعبة</numerusform>
            <numerusform>نتيجة آخر %n لعبة</numerusform>
        </translation>
    </message>
    <message>
        <source>aucune partie</source>
        <translation>لا توجد ألعاب</translation>
    </message>
    <message>
        <source>bonnes réponses, de la plus ancienne à la dernière&#xa0;: %1</source>
        <translation>الإجابات الصحيحة، من أقدم لعبة إلى آخرها: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two scores</comment>
        <translation>، </translation>
    </message>
    <message>
        <source>pas encore de partie</source>
        <translation>لا توجد ألعاب بعد</translation>
    </message>
    <message numerus="yes">
        <source>les %n dernières parties</source>
        <translation>
            <numerusform>آخر %n لعبة</numerusform>
            <numerusform>آخر لعبة</numerusform>
            <numerusform>آخر لعبتين</numerusform>
            <numerusform>آخر %n ألعاب</numerusform>
            <numerusform>آخر %n لعبة</numerusform>
            <numerusform>آخر %n لعبة</numerusform>
        </translation>
    </message>
</context>
</TS>
