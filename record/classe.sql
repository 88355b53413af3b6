-- SPDX-License-Identifier: GPL-3.0-or-later
-- Quelmar's class server: run once by the administrator, in the school's database,
--   psql -d quelmar -v ON_ERROR_STOP=1 -f /usr/share/quelmar/classe.sql
-- Running it again changes nothing. A pupil is the role the connection authenticated as
-- (session_user); row-level security lets pupils read, add and delete only their own answers,
-- and teachers read those of the pupils of their own classes.
BEGIN;

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'quelmar_eleve') THEN
        CREATE ROLE quelmar_eleve NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'quelmar_enseignant') THEN
        CREATE ROLE quelmar_enseignant NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS quelmar;
REVOKE ALL ON SCHEMA quelmar FROM PUBLIC;
GRANT USAGE ON SCHEMA quelmar TO quelmar_eleve, quelmar_enseignant;

-- A class: its name, its teacher's role and its pupils' roles. Written by the administrator only.
CREATE TABLE IF NOT EXISTS quelmar.classes (
    name text PRIMARY KEY,
    teacher name NOT NULL,
    pupils name[] NOT NULL DEFAULT '{}'
);
ALTER TABLE quelmar.classes ENABLE ROW LEVEL SECURITY;
ALTER TABLE quelmar.classes FORCE ROW LEVEL SECURITY;

-- Every answer of every pupil, as the program keeps it locally; the id is made by the program.
CREATE TABLE IF NOT EXISTS quelmar.answers (
    id uuid PRIMARY KEY,
    pupil name NOT NULL DEFAULT session_user,
    game uuid NOT NULL,
    game_started bigint NOT NULL,          -- ms since 1970, UTC
    game_length integer NOT NULL CHECK (game_length BETWEEN 1 AND 54),
    at bigint NOT NULL,                    -- ms since 1970, UTC
    edition text NOT NULL CHECK (edition IN ('1993-2011', 'today')),
    kind text NOT NULL CHECK (kind IN ('full', 'practice', 'review', 'region')),
    country smallint NOT NULL CHECK (country BETWEEN 1 AND 54),
    outcome text NOT NULL CHECK (outcome IN ('right', 'wrong', 'passed', 'shown')),
    think_ms integer NOT NULL CHECK (think_ms >= 0),
    received timestamptz NOT NULL DEFAULT clock_timestamp()
);
-- A pupil's machine fetches by arrival; a class's view reads by pupil and country.
CREATE INDEX IF NOT EXISTS answers_by_arrival ON quelmar.answers (pupil, received);
CREATE INDEX IF NOT EXISTS answers_by_country ON quelmar.answers (pupil, edition, country, at);
ALTER TABLE quelmar.answers ENABLE ROW LEVEL SECURITY;
ALTER TABLE quelmar.answers FORCE ROW LEVEL SECURITY;

-- The teacher's pupils, for the policies: runs as its owner so that it reads every class.
CREATE OR REPLACE FUNCTION quelmar.my_pupils() RETURNS name[]
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
    SELECT coalesce(array_agg(DISTINCT p), '{}') FROM quelmar.classes c, unnest(c.pupils) p
    WHERE c.teacher = session_user
$$;
REVOKE ALL ON FUNCTION quelmar.my_pupils() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION quelmar.my_pupils() TO quelmar_enseignant;

DROP POLICY IF EXISTS own_answers ON quelmar.answers;
CREATE POLICY own_answers ON quelmar.answers TO quelmar_eleve
    USING (pupil = session_user) WITH CHECK (pupil = session_user);
DROP POLICY IF EXISTS class_answers ON quelmar.answers;
CREATE POLICY class_answers ON quelmar.answers FOR SELECT TO quelmar_enseignant
    USING (pupil = ANY (quelmar.my_pupils()));
DROP POLICY IF EXISTS my_classes ON quelmar.classes;
CREATE POLICY my_classes ON quelmar.classes FOR SELECT TO quelmar_enseignant
    USING (teacher = session_user);

-- Pupils add, read and delete their own answers (never change them); teachers only read.
REVOKE ALL ON quelmar.answers, quelmar.classes FROM PUBLIC;
GRANT SELECT, INSERT, DELETE ON quelmar.answers TO quelmar_eleve;
GRANT SELECT ON quelmar.answers, quelmar.classes TO quelmar_enseignant;

-- What the program asks to know whether "Ma classe" is shown.
CREATE OR REPLACE FUNCTION quelmar.is_teacher() RETURNS boolean
    LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp
AS $$ SELECT pg_has_role(session_user, 'quelmar_enseignant', 'MEMBER') $$;
GRANT EXECUTE ON FUNCTION quelmar.is_teacher() TO quelmar_eleve, quelmar_enseignant;

COMMIT;
