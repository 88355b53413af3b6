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
        <source> Drapeau : %1.</source>
        <translation> العلم: %1.</translation>
    </message>
    <message>
        <source>Nombre d&apos;erreurs : %1. Nombre de bonnes réponses : %2.</source>
        <translation>عدد الأخطاء: %1. عدد الإجابات الصحيحة: %2.</translation>
    </message>
    <message>
        <source>Pas de partie en cours.</source>
        <translation>لا توجد لعبة جارية.</translation>
    </message>
    <message>
        <source>Suivant : %1.</source>
        <translation>التالي: %1.</translation>
    </message>
    <message>
        <source>Bonne réponse.</source>
        <translation>إجابة صحيحة.</translation>
    </message>
    <message>
        <source>Non : c&apos;étaient %1.</source>
        <translation>لا: كانت هذه %1.</translation>
    </message>
    <message>
        <source>Non : c&apos;était %1.</source>
        <translation>لا: كانت هذه %1.</translation>
    </message>
    <message>
        <source>Voici %1.</source>
        <translation>هذه %1.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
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
        <translation>فقط &amp;بين تاريخين</translation>
    </message>
    <message>
        <source>&amp;Classe :</source>
        <translation>ال&amp;صف:</translation>
    </message>
    <message>
        <source>É&amp;dition :</source>
        <translation>ال&amp;إصدار:</translation>
    </message>
    <message>
        <source>&amp;Région :</source>
        <translation>ال&amp;منطقة:</translation>
    </message>
    <message>
        <source>&amp;Questions :</source>
        <translation>الأ&amp;سئلة:</translation>
    </message>
    <message>
        <source>D&amp;u :</source>
        <translation>&amp;من:</translation>
    </message>
    <message>
        <source>&amp;Au :</source>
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
        <translation>مكتسب</translation>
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
        <translation>البلدان الأكثر إخفاقًا</translation>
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
        <translation>ت&amp;صدير...</translation>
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
        <source>Le serveur de la classe ne répond pas : %1</source>
        <translation>خادم الصف لا يستجيب: %1</translation>
    </message>
    <message>
        <source>Aucune classe ne vous est confiée sur le serveur.</source>
        <translation>لا يوجد صف مسند إليك على الخادم.</translation>
    </message>
    <message>
        <source>1 élève, lu en %1 ms</source>
        <translation>تلميذ واحد، قُرئ في %1 ms</translation>
    </message>
    <message>
        <source>%1 élèves, lu en %2 ms</source>
        <translation>%1 تلاميذ، قُرئ في %2 ms</translation>
    </message>
    <message>
        <source>Exporter la classe</source>
        <translation>تصدير الصف</translation>
    </message>
    <message>
        <source>Tableur CSV (*.csv)</source>
        <translation>جدول CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporté dans %1</source>
        <translation>صُدِّر إلى %1</translation>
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
        <source>Capitale : %1</source>
        <translation>العاصمة: %1</translation>
    </message>
    <message>
        <source> (le gouvernement) ; Le Cap (le parlement) et Bloemfontein (la justice)</source>
        <translation> (الحكومة)؛ كيب تاون (البرلمان) وبلومفونتين (القضاء)</translation>
    </message>
    <message>
        <source>Drapeau</source>
        <translation>العلم</translation>
    </message>
    <message>
        <source>Région : %1</source>
        <translation>المنطقة: %1</translation>
    </message>
    <message>
        <source>drapeau : %1</source>
        <translation>العلم: %1</translation>
    </message>
</context>
<context>
    <name>FlagPicture</name>
    <message>
        <source>Drapeau</source>
        <translation>العلم</translation>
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
            <numerusform>مراجعة (%n بلد)</numerusform>
            <numerusform>مراجعة (%n بلد)</numerusform>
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
        <source>Nom :</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Date :</source>
        <translation>التاريخ:</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>التاريخ: %1</translation>
    </message>
    <message>
        <source>Aucun pays à revoir.</source>
        <translation>لا بلدان للمراجعة.</translation>
    </message>
    <message>
        <source>Carte : %1. Fond de carte : %2 (%3), domaine public. Quelmar.</source>
        <translation>الخريطة: %1. الخريطة الأساسية: %2 (%3)، ملك عام. Quelmar.</translation>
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
        <translation>إعادة البلدان الفائتة</translation>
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
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>L&apos;impression n&apos;est pas disponible ici (le module d&apos;impression manque) : enregistrez la page en PDF.</source>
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
        <translation>خريطة-صماء</translation>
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
        <source>&amp;Page :</source>
        <translation>ال&amp;صفحة:</translation>
    </message>
    <message>
        <source>&amp;Carte :</source>
        <translation>ال&amp;خريطة:</translation>
    </message>
    <message>
        <source>Ré&amp;gion :</source>
        <translation>ال&amp;منطقة:</translation>
    </message>
    <message>
        <source>&amp;Questions :</source>
        <translation>الأ&amp;سئلة:</translation>
    </message>
    <message>
        <source>Pa&amp;ys de la fiche :</source>
        <translation>بلدان ال&amp;ورقة:</translation>
    </message>
    <message>
        <source>Form&amp;at du papier :</source>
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
        <source>Carte</source>
        <translation>الخريطة</translation>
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
        <source>Letter (US)</source>
        <translation>Letter (الولايات المتحدة)</translation>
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
        <translation>حفظ بصيغة P&amp;DF...</translation>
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
        <source>Aucun pays pour la fiche : jouez une partie, ou choisissez les pays à revoir.</source>
        <translation>لا بلدان للورقة: العب لعبة، أو اختر البلدان التي تجب مراجعتها.</translation>
    </message>
    <message>
        <source>%1, %2 pays numérotés</source>
        <translation>%1، %2 بلدًا مرقّمًا</translation>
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
    <message>
        <source>%1 (%2 pays)</source>
        <translation>%1 (%2 بلدًا)</translation>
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
        <translation>&amp;تخطَّ</translation>
    </message>
    <message>
        <source>&amp;Voir ----&gt;</source>
        <translation>ا&amp;عرض ----&gt;</translation>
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
</context>
</TS>
